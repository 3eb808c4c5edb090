#include <gtest/gtest.h>

#include "objects/geometria.h"
#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/lod.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "tests/rules/scena_fixture.h"

namespace {

class HracTest : public ScenaTest {
 protected:
  // A diver deep in the water, away from everything.
  HracTest() { hrac = pridajHraca(300, 300); }

  void tik(std::initializer_list<uint32_t> kody = {}) {
    drz(kody);
    hrac->pohyb();
  }

  Thrac* hrac;
};

}  // namespace

TEST_F(HracTest, SteeringStopsAddingOnceTheSpeedReachesOne) {
  for (int i = 0; i < 30; ++i) tik({klav::vpravo, klav::dole});
  // The limit is tested before each step, so the speed ends a little above 1.
  EXPECT_GT(hrac->vx, 1.0);
  EXPECT_LT(hrac->vx, 1.1);
  EXPECT_GT(hrac->vy, 1.0);
  EXPECT_TRUE(hrac->smer);
  const double vx = hrac->vx;
  tik({klav::vpravo});
  EXPECT_EQ(hrac->vx, vx);

  for (int i = 0; i < 30; ++i) tik({klav::vlavo, klav::hore});
  EXPECT_LT(hrac->vx, -1.0);
  EXPECT_GT(hrac->vx, -1.1);
  EXPECT_LT(hrac->vy, -1.0);
  EXPECT_FALSE(hrac->smer);
}

TEST_F(HracTest, WaterDragSlowsOnlyTheAxesThatAreNotSteered) {
  hrac->vx = 0.5;
  hrac->vy = 0.5;
  tik({klav::vpravo});
  EXPECT_DOUBLE_EQ(hrac->vx, 0.6);
  EXPECT_EQ(hrac->vy, 0.5 * 0.99);
  tik();
  EXPECT_EQ(hrac->vx, 0.6 * 0.99);
}

TEST_F(HracTest, OnTheSurfaceLineUpAndDragDoNothingButOxygenDrains) {
  hrac->y = 100;
  hrac->vx = 0.5;
  tik({klav::hore});
  EXPECT_EQ(hrac->vy, 0);
  EXPECT_EQ(hrac->vx, 0.5);
  EXPECT_EQ(hrac->kyslik, 1998);
}

TEST_F(HracTest, OxygenAndEnergy) {
  tik();
  EXPECT_EQ(hrac->kyslik, 1998);

  hrac->y = 50;  // above the surface: breathes and falls back
  hrac->vy = 0;
  hrac->kyslik = 1995;
  tik();
  EXPECT_EQ(hrac->kyslik, 2000);
  EXPECT_EQ(hrac->vy, 0.03);

  hrac->y = 300;
  hrac->vy = 0;
  hrac->kyslik = 1;
  tik();
  EXPECT_EQ(hrac->kyslik, 0);
  EXPECT_EQ(hrac->energia, 1999);  // the tank ran dry this tick
  tik();
  EXPECT_EQ(hrac->energia, 1998);

  hrac->energia = 0;
  tik();
  EXPECT_TRUE(scena->hracZomrel);
  EXPECT_EQ(hrac->energia, 0);
}

TEST_F(HracTest, CtrlAdvancesTheWeaponOnPressAndEveryTwentyTicksHeld) {
  std::vector<int> zbrane;
  for (int i = 0; i < 45; ++i) {
    tik({klav::ctrl});
    zbrane.push_back(hrac->zbran);
  }
  EXPECT_EQ(zbrane[0], 1);
  EXPECT_EQ(zbrane[19], 1);
  EXPECT_EQ(zbrane[20], 2);
  EXPECT_EQ(zbrane[40], 0);
  EXPECT_EQ(zbrane[44], 0);
  EXPECT_EQ(hrac->pocitadloZbrane, 45);
  tik();
  EXPECT_EQ(hrac->pocitadloZbrane, 0);
  tik({klav::ctrl});
  EXPECT_EQ(hrac->zbran, 1);
}

TEST_F(HracTest, HandTakesTheFirstTreasureWithinReachOncePerPress) {
  auto* daleko = pridaj<Tpoklad>(druh::poklad, 330, 300, 5);   // squared distance 900: too far
  auto* druhy = pridaj<Tpoklad>(druh::poklad, 310, 300, 6);
  auto* prvy = pridaj<Tpoklad>(druh::poklad, 320, 300, 7);     // first in list order
  (void)daleko;
  (void)druhy;
  tik({klav::medzera});
  EXPECT_EQ(hrac->nesenyPoklad, prvy);
  EXPECT_EQ(hrac->stav, Thrac::nesie);

  hrac->vx = 0.25;
  tik({klav::medzera});  // still held: nothing more
  EXPECT_EQ(hrac->nesenyPoklad, prvy);
  tik();
  EXPECT_DOUBLE_EQ(prvy->x, hrac->x - hrac->vx);  // carried along at the start of his tick

  tik({klav::medzera});  // a new press lets go, with his velocity
  EXPECT_EQ(hrac->nesenyPoklad, nullptr);
  EXPECT_EQ(hrac->stav, 0);
  EXPECT_EQ(prvy->vx, hrac->vx);
}

TEST_F(HracTest, ChangingToTheHarpoonLetsGoButInvisibilityKeepsCarrying) {
  auto* poklad = pridaj<Tpoklad>(druh::poklad, 300, 300, 2);
  tik({klav::medzera});
  ASSERT_EQ(hrac->nesenyPoklad, poklad);
  tik({klav::ctrl});  // invisibility
  EXPECT_EQ(hrac->nesenyPoklad, poklad);
  for (int i = 0; i < 20; ++i) tik({klav::ctrl});  // held on to the harpoon
  EXPECT_EQ(hrac->zbran, 2);
  EXPECT_EQ(hrac->nesenyPoklad, nullptr);
  EXPECT_EQ(hrac->stav & Thrac::nesie, 0);
}

TEST_F(HracTest, CarryingChangesTheSteeringStepByWeight) {
  struct Pripad {
    int hodnota;
    double krok;
  };
  for (const Pripad& p : {Pripad{0, 0.1 / 0.3}, Pripad{2, 0.1 / (3 * 0.3)}, Pripad{9, 0.1 / (10 * 0.3)}}) {
    hrac->vx = 0;
    hrac->vy = 0;
    hrac->akciaDrzana = false;
    auto* poklad = pridaj<Tpoklad>(druh::poklad, zaokruhli(hrac->x), zaokruhli(hrac->y), p.hodnota);
    tik({klav::medzera});
    ASSERT_EQ(hrac->nesenyPoklad, poklad);
    tik({klav::vpravo, klav::medzera});
    EXPECT_EQ(hrac->vx, p.krok) << p.hodnota;
    EXPECT_EQ(hrac->vy, 0.01 * 0.99) << p.hodnota;  // the load pulls him down
    tik();                                            // a new press comes next
    tik({klav::medzera});                               // let go
    ASSERT_EQ(hrac->nesenyPoklad, nullptr);
  }
}

TEST_F(HracTest, InvisibilityChargesWhileOffAndDrainsWhileOn) {
  tik({klav::ctrl});
  ASSERT_EQ(hrac->zbran, 1);
  tik({klav::medzera});  // switched on with an empty charge...
  EXPECT_EQ(hrac->stav, Thrac::neviditelnyBit);
  EXPECT_TRUE(hrac->neviditelny);
  tik();  // ...and off again at the next tick
  EXPECT_EQ(hrac->stav, 0);
  EXPECT_FALSE(hrac->neviditelny);
  EXPECT_EQ(hrac->neviditelnost, 0);

  for (int i = 0; i < 450; ++i) tik();
  EXPECT_EQ(hrac->neviditelnost, 400);
  tik({klav::medzera});
  tik();
  EXPECT_EQ(hrac->neviditelnost, 398);
  EXPECT_EQ(hrac->stav, Thrac::neviditelnyBit);

  tik({klav::ctrl});  // another weapon: the bit goes at once, the flag at the next tick
  EXPECT_EQ(hrac->stav, 0);
  EXPECT_TRUE(hrac->neviditelny);
  tik();
  EXPECT_FALSE(hrac->neviditelny);
  EXPECT_EQ(hrac->neviditelnost, 396);
}

TEST_F(HracTest, HarpoonLaunchOneAtATime) {
  hrac->x = 300.5;
  hrac->y = 301.5;
  hrac->smer = true;
  hrac->zbran = 2;
  tik({klav::medzera});
  ASSERT_EQ(scena->objekty.hlava->dalsi->druh, druh::harpuna);
  auto* harpuna = scena->objekty.hlava->dalsi->objekt;
  EXPECT_EQ(harpuna->x, 300);  // rounded ties to even
  EXPECT_EQ(harpuna->y, 302);
  EXPECT_EQ(harpuna->vx, 10);
  EXPECT_TRUE(hrac->harpunaLeti);
  EXPECT_EQ(hrac->stav, Thrac::harpunaBit);

  tik();
  tik({klav::medzera});  // still flying: nothing
  EXPECT_EQ(pocet(), 2);

  hrac->harpunaLeti = false;  // it has gone; the bit stays until the next weapon action
  tik();
  EXPECT_EQ(hrac->stav, Thrac::harpunaBit);
  tik({klav::medzera});
  EXPECT_EQ(pocet(), 3);
}

TEST_F(HracTest, TwoBitingPiranhasTakeSixEnergyAndTheTreasure) {
  auto* poklad = pridaj<Tpoklad>(druh::poklad, 300, 300, 1);
  tik({klav::medzera});
  ASSERT_EQ(hrac->nesenyPoklad, poklad);
  const double x = hrac->x, y = hrac->y;
  auto* a = pridaj<Tryba1>(druh::pyrana, x + 3, y, 0.0, 0.0);       // 9: bites
  auto* b = pridaj<Tryba1>(druh::pyrana, x, y - 3.87, 0.0, 0.0);    // 14.98 -> 15: bites
  auto* c = pridaj<Tryba1>(druh::pyrana, x + 4, y, 0.0, 0.0);       // 16: too far
  auto* d = pridaj<Tryba1>(druh::pyrana, x, y, 0.0, 0.0);           // not attacking
  a->stav = b->stav = c->stav = 1;
  d->stav = 2;
  const int energia = hrac->energia;
  tik();
  EXPECT_EQ(hrac->energia, energia - 6);
  EXPECT_EQ(hrac->nesenyPoklad, nullptr);
}

TEST_F(HracTest, ARockPushesTheDiverOutAndTakesHisSpeed) {
  hrac->vx = 0.8;
  auto* skala = pridaj<Tprekazka>(druh::prekazka, 310.0, 300.0, 5);  // 10 apart, reach 16
  (void)skala;
  tik();
  // Put at 5 + 12 along the line from the rock's centre, with a small push that way.
  EXPECT_EQ(hrac->vx, -1.0 * 0.1 / 2);
  EXPECT_EQ(hrac->x, 310 + 17 * -1.0 + hrac->vx);
  EXPECT_EQ(hrac->vy, 0);
}

TEST_F(HracTest, TheBoatGivesEnergyOnlyAboveTheSurface) {
  auto* lod = pridaj<Tlod>(druh::lod);
  lod->x = 300;
  hrac->energia = 1000;
  tik();
  EXPECT_EQ(hrac->energia, 1000);
  hrac->y = 90;
  hrac->x = 336.9;  // within 37, strict
  hrac->vx = hrac->vy = 0;
  tik();
  EXPECT_EQ(hrac->energia, 1001);
  hrac->x = 337;
  hrac->y = 90;
  hrac->vx = hrac->vy = 0;
  tik();
  EXPECT_EQ(hrac->energia, 1001);
}

TEST_F(HracTest, PlayfieldLimits) {
  struct Pripad {
    double x, y, vx, vy;
    double ocX, ocY;  // after the limits, before the move
  };
  const Pripad pripady[] = {
      {300, 481, 0.4, 0.8, 300, 479},
      {-10.5, 300, 0, 0, -9, 300},
      {-10, 300, 0, 0, -10, 300},
      {650.5, 300, 0, 0, 649, 300},
  };
  for (const auto& p : pripady) {
    hrac->x = p.x;
    hrac->y = p.y;
    hrac->vx = p.vx;
    hrac->vy = p.vy;
    tik();
    EXPECT_DOUBLE_EQ(hrac->x - hrac->vx, p.ocX) << p.x << "," << p.y;
    EXPECT_DOUBLE_EQ(hrac->y - hrac->vy, p.ocY) << p.x << "," << p.y;
  }
}
