/*
 * Plays the rules of the boat and the harpoon by calling pohyb on one object at a time, without a
 * step of the whole scene. A harpoon that ends its flight is still in the object list after its
 * move and is found in scena->naZmazanie, so the tests read the outcome there and take it out of
 * scena->objekty themselves. Random depths are checked by setting the seed back and drawing again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/lod.h"
#include "objects/poklad.h"
#include "objects/nahoda.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"
#include "tests/rules/scena_fixture.h"

using LodTest = ScenaTest;

TEST_F(LodTest, TheBoatTurnsBackJustPastEachEdge) {
  auto* lod = pridaj<Tlod>(druh::lod);
  EXPECT_EQ(lod->x, 0);
  EXPECT_EQ(lod->y, 100);
  // The boat gains 0.5 a tick, so 1281 ticks bring it from 0 to 640.5, the first place past 640.
  // The tick that turns it moves it 2 pixels back, not 0.5.
  for (int i = 0; i < 1281; ++i) lod->pohyb();
  EXPECT_EQ(lod->x, 640.5);
  lod->pohyb();
  EXPECT_EQ(lod->x, 638.5);
  EXPECT_EQ(lod->vx, -0.5);

  lod->x = -0.5;
  lod->pohyb();
  EXPECT_EQ(lod->x, 1.5);
  EXPECT_EQ(lod->vx, 0.5);
}

namespace {

class HarpunaTest : public ScenaTest {
 protected:
  HarpunaTest() {
    hrac = pridajHraca(100, 300);
    // vystrel puts a harpoon into the scene without a throw, so the flag is set by hand; otherwise
    // finding it false after the flight would prove nothing.
    hrac->harpunaLeti = true;
  }

  Tharpuna* vystrel(int x, int y, bool smer) {
    auto* h = pridaj<Tharpuna>(druh::harpuna, x, y, smer);
    return h;
  }

  bool vRadeNaZmazanie(Tobjekt* o) {
    // Walks a copy, so the position of the queue's own walk stays where it was.
    Tzoznam z = scena->naZmazanie;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) {
      if (u->objekt == o) return true;
    }
    return false;
  }

  Thrac* hrac;
};

}  // namespace

TEST_F(HarpunaTest, FlightEndsAtTheFirstPositionBeyondTheEdge) {
  auto* h = vystrel(100, 300, true);
  int tiky = 0;
  while (!vRadeNaZmazanie(h)) {
    h->pohyb();
    ++tiky;
  }
  EXPECT_EQ(h->x, 650);
  // At 10 pixels a tick, 54 ticks reach 640, which is still inside; the 55th gives 650.
  EXPECT_EQ(tiky, 55);
  EXPECT_FALSE(hrac->harpunaLeti);

  auto* vlavo = vystrel(20, 300, false);
  vlavo->pohyb();
  vlavo->pohyb();
  EXPECT_FALSE(vRadeNaZmazanie(vlavo));  // at 0
  vlavo->pohyb();
  EXPECT_TRUE(vRadeNaZmazanie(vlavo));   // at -10
}

TEST_F(HarpunaTest, HitsPiranhasAndBigFishButPassesEverythingElse) {
  struct Pripad {
    uint8_t druh;
    double dx;  // distance ahead of the harpoon's centre, same row
    bool zasah;
  };
  const Pripad pripady[] = {
      {druh::pyrana, 10.9, true},   {druh::pyrana, 11, false},  {druh::velkaRyba, 0, true},
      {druh::malaRyba, 0, false},   {druh::poklad, 0, false},   {druh::lod, 0, false},
      {druh::hrac, 0, false},
  };
  // Targets stay in the scene from row to row. The rows that expect no hit rely on the fish hit
  // earlier having gone to x = -50.
  for (const auto& p : pripady) {
    scena->naZmazanie.vyprazdni(false);
    Tobjekt* o = nullptr;
    switch (p.druh) {
      case druh::pyrana: o = pridaj<Tryba1>(p.druh, 300 + p.dx, 200.0, 0.0, 0.0); break;
      case druh::velkaRyba: o = pridaj<Tryba3>(p.druh, 300 + p.dx, 200.0, 0.0, 0.0); break;
      case druh::malaRyba: o = pridaj<Tryba2>(p.druh, 300 + p.dx, 200.0, 0.0, 0.0); break;
      case druh::poklad: o = pridaj<Tpoklad>(p.druh, 300, 200, 1); break;
      case druh::lod: o = pridaj<Tlod>(p.druh); o->x = 300; o->y = 200; break;
      case druh::hrac: o = hrac; o->x = 300; o->y = 200; break;
    }
    auto* h = vystrel(300, 200, true);
    // A hit draws one depth, so going back to this seed repeats it; after a miss the seed must be
    // unchanged.
    const uint32_t pred = semienko();
    h->pohyb();
    EXPECT_EQ(vRadeNaZmazanie(h), p.zasah) << int(p.druh) << " at " << p.dx;
    if (p.zasah) {
      nastavSemienko(pred);
      EXPECT_EQ(o->x, -50);
      EXPECT_EQ(o->y, nahoda(480));
    } else {
      EXPECT_EQ(semienko(), pred);
      EXPECT_NE(o->x, -50);
    }
    scena->objekty.odober(h);
  }
}

TEST_F(HarpunaTest, TwoBigFishInOneTickAreBothSentBackInListOrder) {
  auto* a = pridaj<Tryba3>(druh::velkaRyba, 300.0, 200.0, 0.0, 0.0);
  auto* b = pridaj<Tryba3>(druh::velkaRyba, 302.0, 200.0, 0.0, 0.0);  // met first
  auto* h = vystrel(301, 200, true);
  nastavSemienko(77);
  h->pohyb();
  nastavSemienko(77);
  EXPECT_EQ(b->y, nahoda(480));
  EXPECT_EQ(a->y, nahoda(480));
  int kolkokrat = 0;
  Tzoznam z = scena->naZmazanie;
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) kolkokrat += u->objekt == h;
  // Queued once for each fish hit, so the second removal below must find nothing and change
  // nothing.
  EXPECT_EQ(kolkokrat, 2);
  const int pred = pocet();
  scena->objekty.naZaciatok();
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) scena->objekty.odober(u->objekt);
  EXPECT_EQ(pocet(), pred - 1);
}

TEST_F(HarpunaTest, RocksStopIt) {
  struct Pripad {
    int polomer;
    double dx;
    bool zastavi;
  };
  // The reach is (radius + 6) squared, strict.
  for (const Pripad& p : {Pripad{0, 5.9, true}, Pripad{0, 6, false}, Pripad{10, 15.9, true},
                          Pripad{10, 16, false}}) {
    scena->naZmazanie.vyprazdni(false);
    auto* skala = pridaj<Tprekazka>(druh::prekazka, 300 + p.dx, 200.0, p.polomer);
    auto* h = vystrel(300, 200, true);
    h->pohyb();
    EXPECT_EQ(vRadeNaZmazanie(h), p.zastavi) << p.polomer << " " << p.dx;
    scena->objekty.odober(h);
    // A rock left at 305.9 would stop the next harpoon, whose own rock at 306 must not.
    scena->objekty.odober(skala);
  }
}
