/*
 * Puts a small or big fish, the animals or rocks around it and a diver into the scene, runs one
 * pohyb() on that fish and reads the velocity, state or rest it leaves. Most table-driven tests
 * empty the scene before each row, so no row sees another's fish. The fish under test is added
 * last and has no drift, so any speed comes from the rule being checked.
 */
#include <cmath>
#include <vector>

#include "ryby_fixture.h"

// Small and big fish: flight from the diver, who pushes whom, and the big fish's meals.

namespace {
constexpr double px = 300, py = 300;
using NeskodneRybyTest = RybyTest;
}  // namespace

// The diver stands to the left, so a push shows as positive vx. The limit is strict: 59.99 squared
// rounds to 3599 and pushes, 3600 does not.
TEST_F(NeskodneRybyTest, FleesTheDiverWithinSixtyPixelsEvenWhenHeIsInvisible) {
  for (uint8_t kind : {druh::malaRyba, druh::velkaRyba}) {
    for (bool neviditelny : {false, true}) {
      for (double d : {59.99, 60.0}) {  // squared distances 3599 and 3600
        SCOPED_TRACE(testing::Message() << menoDruhu(kind) << ", diver " << d
                                        << (neviditelny ? " px, invisible" : " px"));
        scena->objekty.vyprazdni(true);
        pridajHraca(px - d, py)->stav = neviditelny ? Thrac::neviditelnyBit : 0;
        Tobjekt* r = ryba(kind, px, py);
        r->pohyb();
        if (d < 60) {
          EXPECT_GT(r->vx, 0) << "pushed away, to the right";
        } else {
          EXPECT_EQ(r->vx, 0);
        }
      }
    }
  }
}

// The pusher stands 5 pixels to the right, so a push gives negative vx. Only the small and big
// fish pairing, in either direction, is free of pushes.
TEST_F(NeskodneRybyTest, OnlySomeKindsPushEachOther) {
  struct Pripad {
    uint8_t kto, koho;
    bool tlaci;
  } const pripady[] = {
      {druh::pyrana, druh::pyrana, true},       {druh::malaRyba, druh::pyrana, true},
      {druh::velkaRyba, druh::pyrana, true},    {druh::prekazka, druh::pyrana, true},
      {druh::pyrana, druh::malaRyba, true},     {druh::malaRyba, druh::malaRyba, true},
      {druh::velkaRyba, druh::malaRyba, false}, {druh::prekazka, druh::malaRyba, true},
      {druh::pyrana, druh::velkaRyba, true},    {druh::malaRyba, druh::velkaRyba, false},
      {druh::velkaRyba, druh::velkaRyba, true}, {druh::prekazka, druh::velkaRyba, true},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << menoDruhu(p.kto) << " pushing " << menoDruhu(p.koho));
    scena->objekty.vyprazdni(true);
    hracDaleko();
    if (p.kto == druh::prekazka) {
      skala(px + 5, py, 5);
    } else {
      ryba(p.kto, px + 5, py);  // behind a left-facing piranha: no schoolmate
    }
    // ryba() gives it a rest of 100; a rested one would treat a small fish 5 pixels away as prey.
    Tobjekt* r = ryba(p.koho, px, py);  // a big fish here is resting: it does not hunt
    r->pohyb();
    if (p.tlaci) {
      EXPECT_LT(r->vx, 0) << "pushed away, to the left";
    } else {
      EXPECT_EQ(r->vx, 0);
    }
  }
}

// The tick that brings the rest from 1 to 0 already hunts, while 2 drops to 1 and waits. A rest of
// 0 stays 0 and does not go negative.
TEST_F(NeskodneRybyTest, HuntsOnlyOnceRested) {
  struct Pripad {
    int32_t oddych;
    bool lovi;
  } const pripady[] = {{0, true}, {1, true}, {2, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "oddych " << p.oddych);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    malaRyba(px + 30, py);
    Tryba3* r = velkaRyba(px, py, p.oddych);
    r->pohyb();
    EXPECT_EQ(r->stav, p.lovi ? 1 : 0);
    EXPECT_EQ(r->oddych, p.oddych > 0 ? p.oddych - 1 : 0);
  }
}

TEST_F(NeskodneRybyTest, ChoosesTheNearestSmallFishWithinFiftyPixels) {
  struct Bod {
    double x, y;
  };
  struct Pripad {
    const char* co;
    std::vector<Bod> maleRyby;  // in the order the walk meets them
    int korist;                 // -1: none
  } const pripady[] = {
      {"equally near: the first met", {{30, 0}, {-30, 0}}, 0},
      {"a later, strictly nearer one", {{30, 0}, {0, 20}}, 1},
      {"a later, farther one", {{20, 0}, {30, 0}}, 0},
      {"squared distance 2499", {{49.99, 0}}, 0},
      {"squared distance 2500", {{50, 0}}, -1},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    std::vector<Tryba2*> ryby(p.maleRyby.size());
    // The walk meets the newest entry first, so the table is added backwards while ryby keeps the
    // table's indices. The test i-- > 0 compares before it decrements, so the unsigned index stops
    // at 0.
    for (size_t i = p.maleRyby.size(); i-- > 0;) {
      ryby[i] = malaRyba(px + p.maleRyby[i].x, py + p.maleRyby[i].y);
    }
    Tryba3* r = velkaRyba(px, py, 0);
    r->pohyb();
    EXPECT_EQ(r->stav, p.korist >= 0 ? 1 : 0);
    // Without prey the expected index is -1, which must not reach ryby[].
    if (p.korist >= 0) {
      EXPECT_EQ(r->korist, ryby[p.korist]);
    }
  }
}

TEST_F(NeskodneRybyTest, HuntsAtTheDifficultySpeedAtAnyDepth) {
  struct Pripad {
    int obtiaznost;
    double y;
  } const pripady[] = {{1, py}, {3, py}, {2, 106}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "obtiaznost " << p.obtiaznost << ", y " << p.y);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    scena->obtiaznost = p.obtiaznost;
    // The offset (30, -20) has squared distance 1300: under 2500, so it is chosen, and not under
    // 100, so it is not eaten and the chase velocity can be measured.
    malaRyba(px + 30, p.y - 20);
    Tryba3* r = velkaRyba(px, p.y, 0);
    r->pohyb();
    ASSERT_EQ(r->stav, 1);
    EXPECT_NEAR(std::hypot(r->vx, r->vy), koefObtiaznosti[p.obtiaznost], 1e-12);
    EXPECT_NEAR(std::atan2(r->vy, r->vx), std::atan2(-20, 30), 1e-12);
  }
}

// At y 104 the fish is already above its limit of 105. The chase sets vy to -1.2, the surface rule
// flips it and puts y at 106, and only then is the motion added, giving 107.2.
TEST_F(NeskodneRybyTest, AHuntAboveTheSurfaceLineIsSetBackBelowIt) {
  hracDaleko();
  malaRyba(px, py - 230);  // above the water, 26 pixels up
  Tryba3* r = velkaRyba(px, 104, 0);
  r->pohyb();
  EXPECT_EQ(r->stav, 1);
  EXPECT_DOUBLE_EQ(r->vy, 1.2) << "chased upwards at 1.2, then reversed at the surface";
  EXPECT_DOUBLE_EQ(r->y, 106 + 1.2);
}

// An eaten fish is not removed but moved to x -50 at a random depth, with its velocity kept. The
// limit is strict on the rounded square: 9.95 gives 99 and is a meal, 10 gives 100 and is still a
// chase.
TEST_F(NeskodneRybyTest, EatsASmallFishCloserThanTenPixels) {
  const uint32_t semienko0 = 12345;
  nastavSemienko(semienko0);
  const int novaHlbka = nahoda(480);
  const int novyOddych = nahoda(1000);
  nastavSemienko(semienko0);
  const int opacnyOddych = nahoda(1000);
  const int opacnaHlbka = nahoda(480);
  ASSERT_TRUE(novaHlbka != opacnaHlbka && novyOddych != opacnyOddych)
      << "the seed must tell the two orders of drawing apart";

  for (double d : {9.95, 10.0}) {  // squared distances 99 and 100
    SCOPED_TRACE(d);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    Tryba2* korist = malaRyba(px + d, py, 0.4, 0.1);
    Tryba3* r = velkaRyba(px, py, 0, 0.3, 0.2);
    // Rewinds the generator so that the draws inside the tick are the ones computed above.
    nastavSemienko(semienko0);
    r->pohyb();
    if (d < 10) {
      EXPECT_EQ(r->stav, 0);
      EXPECT_EQ(korist->x, -50.0);
      EXPECT_EQ(korist->y, novaHlbka) << "the new depth is drawn first";
      EXPECT_EQ(r->oddych, novyOddych) << "the new rest is drawn second";
      EXPECT_EQ(korist->vx, 0.4);
      EXPECT_EQ(korist->vy, 0.1);
      EXPECT_EQ(r->vx, 0.3) << "the big fish keeps its own velocity";
      EXPECT_EQ(r->vy, 0.2);
    } else {
      EXPECT_EQ(r->stav, 1);
      EXPECT_EQ(korist->x, px + d);
      EXPECT_EQ(r->oddych, 0);
      // An unchanged seed proves that nothing is drawn unless the prey is eaten.
      EXPECT_EQ(semienko(), semienko0);
      EXPECT_DOUBLE_EQ(r->vx, koefObtiaznosti[2]);
    }
  }
}

// At 30 pixels the prey is neither close enough to eat nor out of reach, so the state must stay 1
// and no rest may begin.
TEST_F(NeskodneRybyTest, AHuntDoesNotTimeOutWhilePreyStaysInReach) {
  hracDaleko();
  malaRyba(px + 30, py);
  Tryba3* r = velkaRyba(px, py, 0);
  r->limitLovu = 1;  // re-armed as soon as the prey is chosen
  r->pohyb();
  EXPECT_EQ(r->stav, 1);
  EXPECT_EQ(r->oddych, 0);
}
