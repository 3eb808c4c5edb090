/*
 * Runs one pohyb() on a fish of each kind, or on a small fish for the pushes, and compares
 * position, velocity, facing and visibility with tables. The expected values fix the order inside
 * a tick: the cruising velocity is settled first, then the wrap at the sides, then the surface and
 * bottom limits, and the motion is added last. Changing that order alters the results in the edge
 * tests.
 */
#include <cmath>

#include "ryby_fixture.h"

// Steps every fish kind takes the same way: being hidden by rocks, cruising, edges, motion.

namespace {
constexpr double px = 400, py = 300;
}  // namespace

// Fish at (400, 300), diver at (340, 300): the line of sight runs along y = 300.
TEST_F(RybyTest, RocksBetweenFishAndDiverHideEachFromTheOther) {
  // A rock hides only when it lies between the two and the rounded squared distance of its centre
  // from the line is below its radius squared. The last two labels measure from y 300.5: 9.95
  // squared is 99 and 10 squared is 100. That fits a vertical offset of 0 counting as 1 pixel,
  // half of it reached at the halfway rock.
  struct Skala {
    const char* co;
    double x, y;
    int r;
    bool skryva;
  } const skaly[] = {
      {"halfway, on the line", 370, 300, 5, true},
      {"beyond the diver, the diver inside it", 330, 300, 15, false},
      {"behind the fish", 420, 300, 15, false},
      {"beside the line", 370, 320, 5, false},
      {"squared distance 99 from the line, radius 10", 370, 310.45, 10, true},
      {"squared distance 100 from the line, radius 10", 370, 310.5, 10, false},
  };
  struct Ryba {
    const char* co;
    uint8_t kind;
    bool smer;
  } const ryby[] = {
      {"piranha facing the diver", druh::pyrana, false},
      {"piranha facing away", druh::pyrana, true},
      {"small fish", druh::malaRyba, false},
      {"big fish", druh::velkaRyba, false},
  };
  for (const auto& s : skaly) {
    for (const auto& f : ryby) {
      SCOPED_TRACE(testing::Message() << f.co << ", rock " << s.co);
      scena->objekty.vyprazdni(true);
      pridajHraca(px - 60, py);
      skala(s.x, s.y, s.r);
      Tobjekt* r = ryba(f.kind, px, py);
      r->smer = f.smer;
      r->pohyb();
      EXPECT_EQ(r->viditelny, !s.skryva);
      // A piranha facing away would not attack a diver 60 pixels behind it even without a rock, so
      // its state would prove nothing here.
      if (f.kind == druh::pyrana && !f.smer) {
        EXPECT_EQ(r->stav, s.skryva ? 0 : 1) << "no attack through a rock";
      }
    }
  }
}

// The limit is strict on the rounded square: 499.999 gives 249999 and is seen, 500 gives 250000
// and is not.
TEST_F(RybyTest, IsVisibleToTheDiverWithinFiveHundredPixels) {
  for (uint8_t kind : {druh::pyrana, druh::malaRyba, druh::velkaRyba}) {
    for (double d : {499.999, 500.0}) {
      SCOPED_TRACE(testing::Message() << menoDruhu(kind) << " at " << d);
      scena->objekty.vyprazdni(true);
      pridajHraca(px, py - d);
      Tobjekt* r = ryba(kind, px, py);
      r->pohyb();
      EXPECT_EQ(r->viditelny, d < 500);
    }
  }
}

// A fish at rest is pushed away from whatever lies to its left; zones end at twice the sum of
// the radii, and very close neighbours push as if 5 pixels (a fish) or 1 pixel (a rock) away.
TEST_F(RybyTest, PushesGrowWithNearnessAndSize) {
  // The push is the offset divided by the distance, times a strength over the squared distance.
  // The strength is 75 for a piranha, 75 times the radius for a rock and 1000 for the diver. Below
  // the minimum distance both divisors stay fixed while the offset shrinks, so a piranha pushes
  // with 3 at 5 pixels but only 1.8 at 3.
  struct Pripad {
    const char* co;
    uint8_t kind;  // what pushes; druh::hrac for the diver
    double vzdialenost;
    int32_t polomer;  // of a rock
    double tlak;
  } const pripady[] = {
      {"piranha at 3 px", druh::pyrana, 3, 0, 3 * (75 / 25.0) / 5},
      {"piranha at 5 px", druh::pyrana, 5, 0, 5 * (75 / 25.0) / 5},
      {"piranha at 10 px", druh::pyrana, 10, 0, 10 * (75 / 100.0) / 10},
      {"piranha at 20 px", druh::pyrana, 20, 0, 0},
      {"rock of 5 at 0.5 px", druh::prekazka, 0.5, 5, 0.5 * (375 / 1.0) / 1},
      {"rock of 5 at 10 px", druh::prekazka, 10, 5, 10 * (375 / 100.0) / 10},
      {"rock of 10 at 10 px", druh::prekazka, 10, 10, 10 * (750 / 100.0) / 10},
      {"rock of 10 at 30 px", druh::prekazka, 30, 10, 0},
      {"diver at 30 px", druh::hrac, 30, 0, 30 * (1000 / 900.0) / 30},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    scena->objekty.vyprazdni(true);
    if (p.kind == druh::hrac) {
      pridajHraca(px - p.vzdialenost, py);
    } else {
      // When he is not the pusher, the diver must be out of range or his own push would add to the
      // one measured.
      hracDaleko();
      if (p.kind == druh::prekazka) {
        skala(px - p.vzdialenost, py, p.polomer);
      } else {
        ryba(p.kind, px - p.vzdialenost, py);
      }
    }
    Tobjekt* r = ryba(druh::malaRyba, px, py);
    // The starting vx is 0, so the push stands alone and is not replaced by the cruising speed.
    r->pohyb();
    EXPECT_DOUBLE_EQ(r->vx, p.tlak);
    EXPECT_EQ(r->vy, 0);
  }
}

// Only the sign of vx matters: 0.1 becomes the full 0.7, or 0.35 for a small fish, and the drift
// is added on top. A piranha starting at 0.1 ends with 0.75 and x 400.75. The moving rows start
// with the wrong facing, so the tick itself has to turn the fish.
TEST_F(RybyTest, CruisesAtItsKindsSpeedInTheDirectionItSwims) {
  const double posun = 0.05;
  struct Pripad {
    uint8_t kind;
    double vx;
    bool smer;
    double vxPotom;  // before the drift is added
    bool smerPotom;
  } const pripady[] = {
      {druh::pyrana, 0.1, false, 0.7, true},
      {druh::pyrana, -0.1, true, -0.7, false},
      {druh::malaRyba, 0.1, false, 0.35, true},
      {druh::malaRyba, -0.1, true, -0.35, false},
      {druh::velkaRyba, 0.1, false, 0.7, true},
      {druh::velkaRyba, -0.1, true, -0.7, false},
      // A fish with no sideways speed stays so; only its drift moves it, facing unchanged.
      {druh::pyrana, 0, true, 0, true},
      {druh::pyrana, 0, false, 0, false},
      {druh::malaRyba, 0, true, 0, true},
      {druh::velkaRyba, 0, false, 0, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << menoDruhu(p.kind) << " vx " << p.vx << " facing "
                                    << (p.smer ? "right" : "left"));
    scena->objekty.vyprazdni(true);
    hracDaleko();
    Tobjekt* r = ryba(p.kind, px, py, p.vx, 0.3, posun);
    r->smer = p.smer;
    r->pohyb();
    EXPECT_EQ(r->stav, 0);
    EXPECT_DOUBLE_EQ(r->vx, p.vxPotom + posun);
    EXPECT_DOUBLE_EQ(r->x, px + p.vxPotom + posun);
    EXPECT_EQ(r->vy, 0) << "below the surface a cruising fish stops rising or sinking";
    EXPECT_EQ(r->smer, p.smerPotom);
  }
}

// At 105 the fish is neither deep enough to lose its vertical speed nor high enough to be turned
// back.
TEST_F(RybyTest, AtTheSurfaceACruisingFishKeepsItsVerticalSpeed) {
  for (uint8_t kind : vsetkyRyby) {
    SCOPED_TRACE(menoDruhu(kind));
    scena->objekty.vyprazdni(true);
    hracDaleko();
    Tobjekt* r = ryba(kind, px, 105, 0, 0.25);  // top edge exactly on the surface line
    r->pohyb();
    EXPECT_EQ(r->vy, 0.25);
    EXPECT_EQ(r->y, 105.25);
  }
}

// A fish swimming out at one side comes back at the other at the depth nahoda(480) gives,
// set back below the surface or above the bottom like any other fish.
TEST_F(RybyTest, WrapsAroundAtTheSidesAtANewDepth) {
  // A fish wraps only strictly beyond 700 or -60, and lands one pixel inside the opposite line. A
  // drawn depth under 105 becomes 106 and one over 475 becomes 474, each with vy reversed before
  // the motion. So depth 104 ends at 106 - 0.25 = 105.75.
  struct Pripad {
    const char* co;
    double x;
    uint32_t semienko;
    int hlbka;  // the depth the seed draws
    double xPotom, yPotom, vyPotom;
  } const pripady[] = {
      {"out at the right", 700.5, 8, 120, -59, 120.25, 0.25},
      {"out at the left", -60.5, 8, 120, 699, 120.25, 0.25},
      {"on the right line", 700, 8, 120, 700, 105.25, 0.25},
      {"on the left line", -60, 8, 120, -60, 105.25, 0.25},
      {"new depth above the surface", 700.5, 1, 15, -59, 105.75, -0.25},
      {"new depth 104", 700.5, 230, 104, -59, 105.75, -0.25},
      {"new depth 105", 700.5, 7, 105, -59, 105.25, 0.25},
      {"new depth 475", 700.5, 414, 475, -59, 475.25, 0.25},
      {"new depth 476", 700.5, 191, 476, -59, 473.75, -0.25},
  };
  for (uint8_t kind : vsetkyRyby) {
    for (const auto& p : pripady) {
      SCOPED_TRACE(testing::Message() << menoDruhu(kind) << ", " << p.co);
      scena->objekty.vyprazdni(true);
      hracDaleko();
      // Starting at 105 keeps vy at 0.25 through the cruising rule, so a change of sign afterwards
      // can only come from the new depth.
      Tobjekt* r = ryba(kind, p.x, 105, 0, 0.25);
      const bool prejde = p.x != p.xPotom;
      nastavSemienko(p.semienko);
      // Confirms the depth the table claims for this seed; the draw also leaves the seed expected
      // after a wrap. The generator is then rewound so that pohyb() makes the same draw.
      ASSERT_EQ(nahoda(480), p.hlbka);
      const uint32_t poTahu = prejde ? semienko() : p.semienko;
      nastavSemienko(p.semienko);
      r->pohyb();
      EXPECT_EQ(r->x, p.xPotom);
      EXPECT_EQ(r->y, p.yPotom);
      EXPECT_EQ(r->vy, p.vyPotom);
      EXPECT_EQ(semienko(), poTahu) << "one draw, and only when it wraps";
    }
  }
}

TEST_F(RybyTest, BouncesOffTheSurfaceAndTheBottom) {
  // At 103 the fish is set to 106 with vy reversed to 0.5, then moves to 106.5. Near the bottom,
  // cruising has already cleared vy, so the fish is only lifted to 474 and does not rebound.
  struct Pripad {
    const char* co;
    double y, vy;
    double yPotom, vyPotom;
  } const pripady[] = {
      {"top edge above the surface", 103, -0.5, 106.5, 0.5},
      {"bottom edge below the bottom", 477, 0.5, 474, 0},
      {"bottom edge on the bottom", 475, 0, 475, 0},
  };
  for (uint8_t kind : vsetkyRyby) {
    for (const auto& p : pripady) {
      SCOPED_TRACE(testing::Message() << menoDruhu(kind) << ", " << p.co);
      scena->objekty.vyprazdni(true);
      hracDaleko();
      Tobjekt* r = ryba(kind, px, p.y, 0, p.vy);
      r->pohyb();
      EXPECT_EQ(r->y, p.yPotom);
      EXPECT_EQ(r->vy, p.vyPotom);
    }
  }
}
