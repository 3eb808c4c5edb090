#include <cmath>
#include <vector>

#include "ryby_fixture.h"

namespace {

// The piranha under test sits at (400, 300), deep in the water.
constexpr double px = 400, py = 300;

struct Bod {
  double x, y;
};

class PyranaTest : public RybyTest {
 protected:
  // Left-facing piranhas at these offsets, met by the walk in this order (the walk meets the
  // newest entry first, so they are added in reverse).
  void pridajSusedov(const std::vector<Bod>& body) {
    for (auto it = body.rbegin(); it != body.rend(); ++it) pyrana(px + it->x, py + it->y, false);
  }
};

// Schooling: the piranha swims at 1.1 pixels per tick straight at the target neighbour.
void plavaK(const Tryba1& r, Bod ciel) {
  const double tx = px + ciel.x, ty = py + ciel.y;
  EXPECT_EQ(r.stav, 2);
  EXPECT_NEAR(std::atan2(r.vy, r.vx), std::atan2(ty - py, tx - px), 1e-12)
      << "heading for (" << ciel.x << ", " << ciel.y << ")";
  EXPECT_NEAR(std::hypot(r.vx, r.vy), 1.1, 1e-12);
}

}  // namespace

TEST_F(PyranaTest, SeesTheDiverOnlyCloseAndInFront) {
  struct Pripad {
    const char* co;
    bool smer;
    double hx, hy;  // diver relative to the piranha
    bool utoci;
  } const pripady[] = {
      {"squared distance 9999 in front", false, -99.995, 0, true},
      {"squared distance 10000 in front", false, -100, 0, false},
      {"facing right, 9999 in front", true, 99.995, 0, true},
      {"facing right, 10000 in front", true, 100, 0, false},
      {"facing right, one pixel behind", true, -1, 30, true},
      {"facing right, two pixels behind", true, -2, 30, false},
      {"facing left, one pixel behind", false, 1, 30, true},
      {"facing left, two pixels behind", false, 2, 30, false},
      {"facing right, straight above", true, 0, -50, true},
      {"facing left, straight above", false, 0, -50, true},
      {"facing right, far behind", true, -50, 0, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    scena->objekty.vyprazdni(true);
    pridajHraca(px + p.hx, py + p.hy);
    Tryba1* r = pyrana(px, py, p.smer);
    r->pohyb();
    EXPECT_EQ(r->stav, p.utoci ? 1 : 0);
    EXPECT_TRUE(r->viditelny);
  }
}

TEST_F(PyranaTest, DoesNotAttackAnInvisibleDiverButStaysVisibleToHim) {
  struct Pripad {
    uint8_t stavHraca;
    bool utoci;
  } const pripady[] = {
      // clang-format off
      {0x00, true},
      {0x20, false},  // invisible
      {0x30, false},  // invisible and carrying a treasure
      {0x40, true},   // just threw a harpoon
      {0x60, true},   // only the pattern 001 in bits 5 to 7 means invisible
      // clang-format on
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "diver stav " << int(p.stavHraca));
    scena->objekty.vyprazdni(true);
    pridajHraca(px - 50, py)->stav = p.stavHraca;
    Tryba1* r = pyrana(px, py, false);
    r->pohyb();
    EXPECT_EQ(r->stav, p.utoci ? 1 : 0);
    EXPECT_TRUE(r->viditelny);
  }
}

TEST_F(PyranaTest, ChasesTheDiverAtTheDifficultySpeed) {
  for (int o : {1, 3}) {
    SCOPED_TRACE(o);
    scena->objekty.vyprazdni(true);
    scena->obtiaznost = o;
    pridajHraca(px - 60, py);  // dx -60, dy 0 counted as 1, D 3600
    Tryba1* r = pyrana(px, py, false);
    r->pohyb();
    EXPECT_EQ(r->stav, 1);
    EXPECT_DOUBLE_EQ(r->vx, -koefObtiaznosti[o]);
    EXPECT_DOUBLE_EQ(r->vy, koefObtiaznosti[o] / 60);
  }
}

TEST_F(PyranaTest, AttackingAtTheSurfaceKeepsItsVerticalSpeed) {
  struct Pripad {
    double y;
    bool drziVy;
  } const pripady[] = {{105, true}, {106, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.y);
    scena->objekty.vyprazdni(true);
    pridajHraca(px - 60, p.y + 30);
    Tryba1* r = pyrana(px, p.y, false, 0, 0.25);
    r->pohyb();
    ASSERT_EQ(r->stav, 1);
    if (p.drziVy) {
      EXPECT_EQ(r->vy, 0.25);
    } else {
      EXPECT_GT(r->vy, 0.5);  // steered down towards the diver
    }
  }
}

TEST_F(PyranaTest, ChasingADiverStraightBelowKeepsItsFacing) {
  for (bool smer : {false, true}) {
    scena->objekty.vyprazdni(true);
    pridajHraca(px, py + 50);
    Tryba1* r = pyrana(px, py, smer);
    r->pohyb();
    EXPECT_EQ(r->stav, 1);
    EXPECT_DOUBLE_EQ(r->vx, 1.2 / 50) << "an offset of 0 counts as 1 pixel to the right";
    EXPECT_EQ(r->smer, smer) << "inside the dead band the facing does not change";
  }
}

// The walk meets the newest entry first, so entries are added in reverse.
TEST_F(PyranaTest, LooksForCompanyOnlyAfterARockHidesTheDiver) {
  for (bool skorsi : {false, true}) {
    SCOPED_TRACE(skorsi ? "a neighbour after the rock" : "no neighbour after the rock");
    scena->objekty.vyprazdni(true);
    pridajHraca(px - 60, py);
    const Bod neskorsi{-25, -30};
    if (skorsi) pyrana(px + neskorsi.x, py + neskorsi.y, false);
    skala(px - 30, py, 5);
    pyrana(px - 20, py + 30, false);  // met while the piranha still sees the diver
    Tryba1* r = pyrana(px, py, false);
    r->pohyb();
    if (skorsi) {
      plavaK(*r, neskorsi);
    } else {
      EXPECT_EQ(r->stav, 0);
    }
  }
}

TEST_F(PyranaTest, SchoolsOnlyWithLikeFacingPiranhasAheadWithinAHundredPixels) {
  struct Pripad {
    const char* co;
    uint8_t kind;
    double x, y;
    bool smer;
    bool sused;
  } const pripady[] = {
      {"ahead, same facing", druh::pyrana, -40, 0, false, true},
      {"ahead at squared distance 9999", druh::pyrana, -99.995, 0, false, true},
      {"ahead at squared distance 10000", druh::pyrana, -100, 0, false, false},
      {"facing the other way", druh::pyrana, -40, 0, true, false},
      {"level with it", druh::pyrana, 0, 40, false, false},
      {"behind it", druh::pyrana, 40, 0, false, false},
      {"a small fish", druh::malaRyba, -40, 0, false, false},
      {"a big fish", druh::velkaRyba, -40, 0, false, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    ryba(p.kind, px + p.x, py + p.y)->smer = p.smer;
    Tryba1* r = pyrana(px, py, false);
    r->pohyb();
    EXPECT_EQ(r->stav, p.sused ? 2 : 0);
  }
}

TEST_F(PyranaTest, FollowsTheFirstMemberOfTheLargestGroup) {
  struct Pripad {
    const char* co;
    std::vector<Bod> susedia;  // in the order the walk meets them
    size_t ciel;
  } const pripady[] = {
      {"one neighbour", {{-40, 0}}, 0},
      {"singles: the first met", {{-40, -40}, {-40, 0}, {-40, 40}}, 0},
      {"a later pair beats a single", {{-40, -40}, {-40, 10}, {-40, 25}}, 1},
      {"20 pixels apart is not close", {{-40, -40}, {-40, 10}, {-40, 30}}, 0},
      {"a chain of three beats an earlier pair",
       {{-30, -60}, {-30, -45}, {-50, 0}, {-50, 15}, {-50, 30}},
       2},
      {"equal groups: the earlier", {{-30, -60}, {-30, -45}, {-50, 0}, {-50, 15}}, 0},
      // The fourth to seventh chain up only through later pairs, after the fourth group has
      // been merged into another: all four must end in one group.
      {"a group merged into a later label keeps every member",
       {{-30, -60}, {-30, -48}, {-30, -36}, {-50, 25}, {-50, -5}, {-50, 10}, {-50, 40}},
       3},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    scena->objekty.vyprazdni(true);
    hracDaleko();
    pridajSusedov(p.susedia);
    Tryba1* r = pyrana(px, py, false);
    r->pohyb();
    plavaK(*r, p.susedia[p.ciel]);
  }
}

TEST_F(PyranaTest, RecordsAtMostTwentyNeighbours) {
  // Recorded in this order. Counting 19 entries, the triple {3, 4, 5} is the largest group;
  // the 20th joins the first pair to tie it (the earlier group wins); a 21st would make the
  // triple larger again.
  // clang-format off
  const std::vector<Bod> poradie = {
      {-30, -60}, {-30, -50},                                                 // pair
      {-30, 0},   {-30, 10},  {-30, 20},                                      // triple
      {-60, -60}, {-60, -35}, {-60, -10}, {-60, 15}, {-60, 40}, {-60, 65},    // singles
      {-85, -45}, {-85, -20}, {-85, 5},   {-85, 30}, {-30, 55}, {-30, 85},
      {-5, -60},  {-5, 60},
      {-30, -40},  // 20th: joins the pair
      {-30, 30},   // 21st: would join the triple
  };
  // clang-format on
  hracDaleko();
  pridajSusedov(poradie);
  Tryba1* r = pyrana(px, py, false);
  r->pohyb();
  plavaK(*r, poradie[0]);
}

TEST_F(PyranaTest, HeadsForTheNeighboursRoundedPosition) {
  hracDaleko();
  pyrana(359.6, 310.5, false);  // remembered as (360, 310): ties go to even
  Tryba1* r = pyrana(px, py, false);
  r->pohyb();
  plavaK(*r, {-40, 10});
}

TEST_F(PyranaTest, TwoPiranhasAtTheSamePointDoNotPushEachOther) {
  hracDaleko();
  pyrana(px, py, false);
  Tryba1* r = pyrana(px, py, false);
  r->pohyb();
  EXPECT_EQ(r->stav, 0) << "an equal x is not ahead";
  EXPECT_EQ(r->vx, 0);
  EXPECT_EQ(r->vy, 0);
}
