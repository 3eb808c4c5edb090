/*
 * Checks how a scene builds its levels, answers the requests left in it and carries objects
 * through a tick. Tests build a level with novyLevel(), adjust fields or add objects by hand, run
 * krok() where a tick matters and compare the counters and the object list. New objects go to the
 * front of the list, so a level reads in the reverse of its building order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/nahoda.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba3.h"
#include "tests/rules/scena_fixture.h"

namespace {

// Walks a copy of the list, which has its own cursor, so the scene's list keeps its place.
std::vector<uint8_t> druhy() {
  std::vector<uint8_t> vysledok;
  Tzoznam z = scena->objekty;
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) vysledok.push_back(u->druh);
  return vysledok;
}

// The diver is built last and leads, the rocks are built first and close the list. The total is 65
// + 3n objects: 65 for the demonstration, 68 for level 1, 71 for level 2.
std::vector<uint8_t> ocakavaneDruhy(int n) {
  std::vector<uint8_t> v{druh::hrac};
  v.insert(v.end(), n, druh::poklad);
  v.insert(v.end(), 3, druh::velkaRyba);
  v.insert(v.end(), 2 * n, druh::pyrana);
  v.insert(v.end(), 10, druh::malaRyba);
  v.push_back(druh::lod);
  v.insert(v.end(), 50, druh::prekazka);
  return v;
}

using LevelTest = ScenaTest;

}  // namespace

TEST_F(LevelTest, TheSceneStartsEmptyWithThreeLives) {
  EXPECT_EQ(scena->zivoty, 3);
  EXPECT_EQ(scena->skore, 0);
  EXPECT_EQ(scena->level, 0);
  EXPECT_FALSE(scena->hraBezi);
  EXPECT_EQ(pocet(), 0);
}

TEST_F(LevelTest, EachLevelHoldsItsObjectsNewestFirst) {
  // The levels follow one another in the same scene, so a leftover of the level before would show
  // as an extra entry.
  for (int n : {0, 1, 2, 7}) {
    scena->novyLevel(n);
    EXPECT_EQ(druhy(), ocakavaneDruhy(n)) << "level " << n;
    EXPECT_EQ(scena->zostavaPokladov, n);
    EXPECT_EQ(scena->hraBezi, n > 0);
    EXPECT_EQ(scena->objekty.hlava->dalsi->objekt, scena->hrac);
    EXPECT_EQ(scena->hrac->x, 320);
    EXPECT_EQ(scena->hrac->y, 100);
  }
}

// Fixes the order of the draws: one added, dropped or moved in the building code shifts the
// numbers of whatever is built after it.
TEST_F(LevelTest, LevelDrawsAreMadeInOrderOneObjectAfterAnother) {
  scena->novyLevel(1);

  // The same draws, replayed by hand in building order.
  nastavSemienko(0);
  struct {
    int x, r, p;
  } prvaSkala{};
  // Separate initialisers run from left to right, an order the arguments of one call would not
  // promise. The first rock is kept for the comparison, the rest are drawn to move the generator
  // on.
  for (int i = 0; i < 50; ++i) {
    const int x = nahoda(640), r = nahoda(360), p = nahoda(20);
    if (i == 0) prvaSkala = {x, r, p};
  }
  // The small fish, five draws apiece, spent just to reach the piranhas. The boat, built between
  // the rocks and these fish, takes no draw.
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 5; ++k) nahoda(k < 2 ? (k == 0 ? 640 : 480) : 10);
  }
  const int px = nahoda(640), py = nahoda(480), pa = nahoda(10), pb = nahoda(10);
  const int pPosun = nahoda(10);
  for (int k = 0; k < 5; ++k) nahoda(k == 0 ? 640 : k == 1 ? 480 : 10);  // second piranha
  for (int i = 0; i < 3; ++i) {
    nahoda(640), nahoda(480), nahoda(10), nahoda(10), nahoda(10), nahoda(1000);
  }
  const int ty = nahoda(480), tv = nahoda(10), tx = nahoda(640);

  std::vector<Tuzol*> uzly;
  Tzoznam z = scena->objekty;
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) uzly.push_back(u);

  const Tobjekt& poklad = *uzly[1]->objekt;
  EXPECT_EQ(poklad.x, tx);
  EXPECT_EQ(poklad.y, ty);
  EXPECT_EQ(poklad.stav, tv);

  // At level 1 the diver is at 0, the treasure at 1, the big fish at 2 to 4 and the piranhas at 5
  // and 6, so the higher index is the older piranha.
  const auto& pyrana = static_cast<const Tryba1&>(*uzly[6]->objekt);  // the first one made
  EXPECT_EQ(uzly[6]->druh, druh::pyrana);
  EXPECT_EQ(pyrana.x, px);
  EXPECT_EQ(pyrana.y, py);
  EXPECT_EQ(pyrana.vx, pa / 20.0);
  EXPECT_EQ(pyrana.vy, pb / 20.0);
  EXPECT_EQ(pyrana.posun, pPosun / 100.0);

  const Tobjekt& skala = *uzly.back()->objekt;  // the oldest object
  EXPECT_EQ(skala.x, prvaSkala.x);
  EXPECT_EQ(skala.y, prvaSkala.r + 120);
  EXPECT_EQ(skala.polomer, prvaSkala.p);
}

TEST_F(LevelTest, RocksNeverStartNearTheSurface) {
  for (int n : {0, 1, 5}) {
    scena->novyLevel(n);
    Tzoznam z = scena->objekty;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) {
      if (u->druh != druh::prekazka) continue;
      EXPECT_GE(u->objekt->y, 120);
      EXPECT_LT(u->objekt->y, 480);
      EXPECT_LT(u->objekt->polomer, 20);
    }
  }
}

TEST_F(LevelTest, TheDemonstrationParksTheDiverAboveThePlayfield) {
  scena->novyLevel(0);
  drz({klav::vpravo, klav::dole});
  for (int i = 0; i < 3; ++i) {
    scena->krok();
    EXPECT_EQ(scena->hrac->x, 320);
    EXPECT_EQ(scena->hrac->y, -100);
    EXPECT_EQ(scena->hrac->kyslik, 2000);  // his tick does not run
  }
}

TEST_F(LevelTest, ANewGameFromTheDemonstration) {
  scena->novyLevel(0);
  scena->krok();
  scena->novyLevel(1);
  EXPECT_EQ(scena->zivoty, 3);
  EXPECT_EQ(scena->skore, 0);
  EXPECT_EQ(scena->level, 1);
  EXPECT_EQ(pocet(), 68);
}

// The requests the objects leave in the scene, taken at the start of the next tick.
TEST_F(LevelTest, RequestsAreHandledAtTheStartOfTheNextTick) {
  struct Pripad {
    const char* nazov;
    int zivoty;
    bool zomrel;
    bool vsetkyDorucene;
    int level, ocakavanyLevel, ocakavaneZivoty, ocakavaneSkore;
    bool bezi;
  };
  // The last death leads to level 0 with lives back at 3 and the score at 0. Where both requests
  // are up the death wins: level 4 is replayed with 1 life of 2 left, and level 5 is not built.
  const Pripad pripady[] = {
      {"death with lives left replays the level", 3, true, false, 4, 4, 2, 17, true},
      {"the last death ends the game", 1, true, false, 4, 0, 3, 0, false},
      {"all delivered builds the next level", 2, false, true, 4, 5, 2, 17, true},
      {"death and delivery in one tick replays", 2, true, true, 4, 4, 1, 17, true},
  };
  for (const auto& p : pripady) {
    scena->novyLevel(p.level);
    scena->zivoty = p.zivoty;
    scena->skore = 17;
    scena->hracZomrel = p.zomrel;
    if (p.vsetkyDorucene) scena->zostavaPokladov = 0;
    scena->krok();
    EXPECT_EQ(scena->level, p.ocakavanyLevel) << p.nazov;
    EXPECT_EQ(scena->zivoty, p.ocakavaneZivoty) << p.nazov;
    EXPECT_EQ(scena->skore, p.ocakavaneSkore) << p.nazov;
    EXPECT_EQ(scena->hraBezi, p.bezi) << p.nazov;
    // A level holds as many treasures as its number, so a replayed level 4 starts again with 4 and
    // the demonstration with 0.
    EXPECT_EQ(scena->zostavaPokladov, p.ocakavanyLevel) << p.nazov;
    EXPECT_FALSE(scena->hracZomrel) << p.nazov;
    EXPECT_FALSE(scena->levelHotovy) << p.nazov;
  }
}

TEST_F(LevelTest, ADyingDiverCostsALifeOneTickLater) {
  scena->novyLevel(1);
  scena->hrac->energia = -1;  // as left by a bite in the contacts of a tick
  scena->hrac->y = 300;
  scena->krok();  // his step clamps it and raises the request
  EXPECT_TRUE(scena->hracZomrel);
  EXPECT_EQ(scena->hrac->energia, 0);
  EXPECT_EQ(scena->zivoty, 3);
  scena->krok();
  EXPECT_EQ(scena->zivoty, 2);
  EXPECT_EQ(scena->level, 1);
}

// The harpoon alone leaves the list, hence the count less one. The piranhas are moved, not freed,
// so a and b can still be read after the step, while h may by then be compared just as an address.
TEST_F(LevelTest, AHarpoonSpentTwiceInOneTickIsFreedOnce) {
  scena->novyLevel(1);
  Thrac* hrac = scena->hrac;
  hrac->y = 300;
  // Two piranhas right in front of a harpoon: it hits both in one tick.
  auto* a = pridaj<Tryba1>(druh::pyrana, 400.0, 300.0, 0.0, 0.0);
  auto* b = pridaj<Tryba1>(druh::pyrana, 402.0, 301.0, 0.0, 0.0);
  auto* h = pridaj<Tharpuna>(druh::harpuna, 401, 300, true);
  hrac->harpunaLeti = true;
  const int predtym = pocet();
  scena->krok();
  EXPECT_EQ(pocet(), predtym - 1);
  EXPECT_LT(a->x, 0);  // both sent back to the left edge
  EXPECT_LT(b->x, 0);
  EXPECT_FALSE(hrac->harpunaLeti);
  Tzoznam z = scena->objekty;
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) EXPECT_NE(u->objekt, h);
}
