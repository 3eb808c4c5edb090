#include <gtest/gtest.h>

#include "objects/hrac.h"
#include "objects/lod.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "tests/rules/scena_fixture.h"

namespace {

class PokladTest : public ScenaTest {
 protected:
  PokladTest() {
    hrac = pridajHraca(320, -100);
    lod = pridaj<Tlod>(druh::lod);
  }

  Thrac* hrac;
  Tlod* lod;
};

}  // namespace

TEST_F(PokladTest, ATreasureNextToTheBoatIsDeliveredForItsValue) {
  scena->hraBezi = true;
  scena->zostavaPokladov = 2;
  lod->x = 200;
  auto* nula = pridaj<Tpoklad>(druh::poklad, 170, 90, 0);
  auto* devat = pridaj<Tpoklad>(druh::poklad, 236, 99, 9);
  auto* daleko = pridaj<Tpoklad>(druh::poklad, 237, 99, 4);  // 37 away: not strictly within
  auto* pod = pridaj<Tpoklad>(druh::poklad, 200, 100, 4);     // on the surface line: not above
  scena->krok();
  EXPECT_EQ(scena->skore, 9);
  EXPECT_EQ(scena->zostavaPokladov, 0);
  EXPECT_EQ(pocet(), 4);  // the two delivered were removed at the end of the tick
  (void)nula;
  (void)devat;
  Tzoznam z = scena->objekty;
  z.naZaciatok();
  EXPECT_EQ(z.dalsi()->objekt, pod);
  EXPECT_EQ(z.dalsi()->objekt, daleko);

  scena->krok();  // the next tick finds nothing left and builds the next level
  EXPECT_EQ(scena->level, 1);
}

TEST_F(PokladTest, AFreeTreasureDeliveredMakesTheDiverLetGoOfHisOwn) {
  lod->x = 200;
  auto* neseny = pridaj<Tpoklad>(druh::poklad, 400, 300, 3);
  hrac->nesenyPoklad = neseny;
  hrac->stav = Thrac::nesie;
  hrac->vx = 0.7;
  pridaj<Tpoklad>(druh::poklad, 200, 50, 1);
  scena->krok();
  EXPECT_EQ(hrac->nesenyPoklad, nullptr);
  EXPECT_EQ(hrac->stav, 0);
  EXPECT_NEAR(neseny->vx, 0.7 * 0.99, 1e-15);  // it keeps his velocity, then the water's drag
}

TEST_F(PokladTest, SinksFallsAndComesToRest) {
  auto* voda = pridaj<Tpoklad>(druh::poklad, 300, 200, 1);
  auto* vzduch = pridaj<Tpoklad>(druh::poklad, 600, 50, 1);
  voda->pohyb();
  EXPECT_EQ(voda->vy, 0.01 * 0.99);
  EXPECT_EQ(voda->y, 200 + 0.01 * 0.99);
  vzduch->pohyb();
  vzduch->pohyb();
  EXPECT_EQ(vzduch->vy, 0.04 + 0.04);  // no drag in the air

  auto* pomaly = pridaj<Tpoklad>(druh::poklad, 100, 300, 1);
  pomaly->vy = -0.0165;  // after the pull and drag it is below 1/150: it stops
  pomaly->pohyb();
  EXPECT_EQ(pomaly->vy, 0);
}

TEST_F(PokladTest, BouncesOffTheBottomAndWrapsAtTheSides) {
  struct Pripad {
    double x, y, vx, vy;
    double ocX, ocY, ocVx, ocVy;
  };
  // Velocities chosen so that the water's pull and drag are part of the expected values.
  const double vy = (2 + 0.01) * 0.99;
  const Pripad pripady[] = {
      {300, 479, 0, 2, 300, 479, 0, -vy * 0.7},
      {-1.5, 300, -1, 0, 641, 300 + 0.01 * 0.99, -0.99, 0},
      {642.5, 300, 1, 0, -1, 300 + 0.01 * 0.99, 0.99, 0},
  };
  for (const auto& p : pripady) {
    auto* poklad = pridaj<Tpoklad>(druh::poklad, 0, 0, 1);
    poklad->x = p.x;
    poklad->y = p.y;
    poklad->vx = p.vx;
    poklad->vy = p.vy;
    poklad->pohyb();
    EXPECT_EQ(poklad->x, p.ocX) << p.x;
    EXPECT_EQ(poklad->y, p.ocY) << p.x;
    EXPECT_DOUBLE_EQ(poklad->vx, p.ocVx) << p.x;
    if (p.ocVy != 0) {
      EXPECT_DOUBLE_EQ(poklad->vy, p.ocVy) << p.x;
    }
    scena->objekty.odober(poklad);
  }
}

TEST_F(PokladTest, BouncesOffARockWithHalfItsSpeed) {
  pridaj<Tprekazka>(druh::prekazka, 300.0, 300.0, 7);
  auto* poklad = pridaj<Tpoklad>(druh::poklad, 300, 292, 1);  // 8 above the centre, reach 10
  poklad->vy = 0.8;
  poklad->pohyb();
  // Pushed out to 10 straight up, moving up with half its speed, then pulled and dragged.
  EXPECT_EQ(poklad->vy, (-0.4 + 0.01) * 0.99);
  EXPECT_EQ(poklad->y, 290 + poklad->vy);
  EXPECT_EQ(poklad->x, 300);
}

TEST_F(PokladTest, TwoTreasuresAtOnePointArePushedApartOneAfterTheOther) {
  // Each pushes only itself, in its own tick: the first one sinks a little, after which the
  // second is pushed away from it, and within a few ticks they lie their push-out distance apart.
  auto* a = pridaj<Tpoklad>(druh::poklad, 300, 300, 1);
  auto* b = pridaj<Tpoklad>(druh::poklad, 300, 300, 1);
  for (int i = 0; i < 10; ++i) {
    a->pohyb();
    b->pohyb();
  }
  EXPECT_EQ(a->x, b->x);
  EXPECT_GT(std::abs(a->y - b->y), 4.0);
  EXPECT_LT(std::abs(a->y - b->y), 7.0);
}
