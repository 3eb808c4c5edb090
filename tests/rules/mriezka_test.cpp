#include "scene/mriezka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "objects/geometria.h"
#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/klavesy.h"
#include "objects/konstanty.h"
#include "objects/lod.h"
#include "objects/nahoda.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"
#include "scene/scena.h"
#include "replay/prehravac.h"
#include "replay/vypis.h"

// The grid only proposes whom an object looks at. Every test here plays the same world twice,
// once with the grid and once with every object walking the whole list, and wants the same
// bits; the hand-built scenes put objects exactly where a grid that lags behind a move, or
// drops an entry at a cell border, would miss them.

namespace {

// The first difference of two runs, or "" when they agree.
std::string rozdiel(const std::vector<std::string>& sMriezkou,
                    const std::vector<std::string>& bez) {
  if (sMriezkou.size() != bez.size()) return "the runs have different lengths";
  for (size_t t = 0; t < bez.size(); ++t) {
    if (sMriezkou[t] == bez[t]) continue;
    size_t i = 0;
    while (i < bez[t].size() && i < sMriezkou[t].size() && bez[t][i] == sMriezkou[t][i]) ++i;
    const size_t zaciatok =
        bez[t].rfind('\n', i) == std::string::npos ? 0 : bez[t].rfind('\n', i) + 1;
    return "tick " + std::to_string(t + 1) + ": whole walk\n  " +
           bez[t].substr(zaciatok, bez[t].find('\n', i) - zaciatok) + "\nwith the grid\n  " +
           sMriezkou[t].substr(zaciatok, sMriezkou[t].find('\n', i) - zaciatok);
  }
  return "";
}

// ---- Random play --------------------------------------------------------------------------

struct Hra {
  uint32_t semeno;  // of the keys, not of the game
  int32_t level;    // the largest level the play jumps to; 0 stays in the demonstration
  int tiky;
};

// Keys held for a few ticks at a time, the fire key often, Ctrl now and then, and jumps
// between levels and difficulties.
std::vector<Prikaz> nahodnaHra(const Hra& h) {
  std::mt19937 g(h.semeno);
  std::vector<Prikaz> prikazy;
  auto prikaz = [&](int64_t tik, Prikaz::Druh druh, int32_t hodnota, uint32_t klavesy) {
    Prikaz p;
    p.tik = tik;
    p.druh = druh;
    p.hodnota = hodnota;
    p.klavesy = klavesy;
    prikazy.push_back(p);
  };
  if (h.level > 0) prikaz(1, Prikaz::Druh::level, 1 + static_cast<int32_t>(g() % h.level), 0);
  for (int64_t t = 2; t < h.tiky;) {
    uint32_t klavesy = g() & (kHore | kDole | kVlavo | kVpravo);
    if (g() % 2 == 0) klavesy |= kFire;
    if (g() % 8 == 0) klavesy |= kCtrl;
    prikaz(t, Prikaz::Druh::klavesy, 0, klavesy);
    if (g() % 4 == 0) prikaz(t + 1, Prikaz::Druh::klavesy, 0, klavesy & ~(kFire | kCtrl));
    if (h.level > 0 && g() % 150 == 0) {
      prikaz(t, Prikaz::Druh::level, 1 + static_cast<int32_t>(g() % h.level), 0);
    }
    if (g() % 200 == 0) prikaz(t, Prikaz::Druh::obtiaznost, 1 + static_cast<int32_t>(g() % 3), 0);
    t += 1 + g() % 12;
  }
  return prikazy;
}

std::vector<std::string> prehraj(const std::vector<Prikaz>& prikazy, int tiky, bool mriezka) {
  Prehravac hra(prikazy);
  hra.scena().pouziMriezku = mriezka;
  std::vector<std::string> stavy;
  for (int t = 1; t <= tiky; ++t) {
    hra.tik();
    stavy.emplace_back();
    vypisStav(stavy.back(), t, hra.scena());
    if (mriezka) {
      EXPECT_TRUE(hra.scena().mriezka.sedi(hra.scena().objekty.hlava))
          << "after tick " << t << " the grid does not hold every entry where it is";
    }
  }
  return stavy;
}

TEST(Mriezka, RandomPlayGivesTheSameBitsAsWalkingTheWholeList) {
  const Hra hry[] = {
      {1, 0, 1500},  // the demonstration: big fish eat, fish wrap around
      {2, 1, 1500}, {3, 8, 800}, {4, 30, 500}, {5, 120, 150},
  };
  for (const Hra& h : hry) {
    const std::vector<Prikaz> prikazy = nahodnaHra(h);
    const auto sMriezkou = prehraj(prikazy, h.tiky, true);
    const auto bez = prehraj(prikazy, h.tiky, false);
    EXPECT_EQ(rozdiel(sMriezkou, bez), "") << "keys " << h.semeno << ", levels up to " << h.level;
  }
}

// Games of random play across levels 1 to 300, 200,000 ticks in all, each tick's state
// compared by its hash. Minutes of work: run on its own in the optimised build (see
// tests/CMakeLists.txt), not with the other tests.
TEST(MriezkaDlho, DISABLED_LongRandomPlayAcrossLevelsOneTo300GivesTheSameBits) {
  constexpr int hier = 100;
  constexpr int tikov = 2000;
  const auto stavy = [](const std::vector<Prikaz>& prikazy, bool mriezka) {
    Prehravac hra(prikazy);
    hra.scena().pouziMriezku = mriezka;
    std::vector<size_t> hashe;
    std::string stav;
    for (int t = 1; t <= tikov; ++t) {
      hra.tik();
      stav.clear();
      vypisStav(stav, t, hra.scena());
      hashe.push_back(std::hash<std::string>{}(stav));
    }
    return hashe;
  };
  for (int i = 0; i < hier; ++i) {
    const Hra h{1000u + static_cast<uint32_t>(i), 300, tikov};
    const std::vector<Prikaz> prikazy = nahodnaHra(h);
    const auto sMriezkou = stavy(prikazy, true);
    const auto bez = stavy(prikazy, false);
    size_t t = 0;
    while (t < bez.size() && sMriezkou[t] == bez[t]) ++t;
    ASSERT_EQ(t, bez.size()) << "keys " << h.semeno << ": the walks part at tick " << t + 1;
  }
}

// ---- Hand-built scenes ----------------------------------------------------------------------

// Builds a scene into the empty scene; returns nothing, the scene holds it all.
using Stavba = std::function<void(Tscena&)>;

template <typename T, typename... Args>
T* pridaj(Tscena& s, uint8_t druh, Args... args) {
  T* o = new T(args...);
  s.objekty.pridaj(o, druh);
  return o;
}

// A fish with no drift of its own, facing the given way.
template <typename T>
T* ryba(Tscena& s, uint8_t druh, double x, double y, bool smer = false, double vx = 0) {
  T* r = pridaj<T>(s, druh, x, y, vx, 0.0);
  r->posun = 0;
  r->smer = smer;
  return r;
}

// The depth nahoda gives to the next fish sent back, without using up the draw.
int32_t dalsiaHlbka() {
  const uint32_t pred = semienko();
  const int32_t y = nahoda(480);
  nastavSemienko(pred);
  return y;
}

// Plays the scene for some ticks with or without the grid; `over` then looks at the result
// of the run with the grid, to show the scene really does what its name says.
struct Scena {
  const char* meno;
  Stavba postav;
  int tiky;
  std::function<void(Tscena&)> over;
};

std::vector<std::string> zahraj(const Scena& sc, bool mriezka) {
  nastavSemienko(0);
  Tscena s(640, 480);
  TaktivnaScena aktivna(s);
  sc.postav(s);
  s.pouziMriezku = mriezka;
  std::vector<std::string> stavy;
  for (int t = 1; t <= sc.tiky; ++t) {
    s.krok();
    stavy.emplace_back();
    vypisStav(stavy.back(), t, s);
    if (mriezka) {
      EXPECT_TRUE(s.mriezka.sedi(s.objekty.hlava)) << sc.meno << ", tick " << t;
    }
    if (mriezka && t == 1 && sc.over) sc.over(s);
  }
  return stavy;
}

// The first fish of the list of a kind.
Tobjekt* prvy(Tscena& s, uint8_t druh) {
  Tzoznam z = s.objekty;
  z.naZaciatok();
  for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) {
    if (u->druh == druh) return u->objekt;
  }
  return nullptr;
}

// The diver parked where no fish reacts to him.
void hracDaleko(Tscena& s) {
  s.hrac = pridaj<Thrac>(s, druh::hrac, 320.0, -100.0, 0.0, 0.0);
}

TEST(Mriezka, ScenesWhereAGridCouldMissSomeoneGiveTheSameBitsAsTheWholeWalk) {
  const Scena sceny[] = {
      {"a piranha sent back by a harpoon pushes the piranha it lands beside, in the same tick",
       [](Tscena& s) {
         hracDaleko(s);
         // Oldest first: the victim, the neighbour at the landing place, then the harpoon,
         // which moves first; the neighbour looks before the victim has moved itself.
         ryba<Tryba1>(s, druh::pyrana, 305, 300);
         auto* sused = ryba<Tryba1>(s, druh::pyrana, -45, 0, false, -0.5);
         sused->y = dalsiaHlbka();
         pridaj<Tharpuna>(s, druh::harpuna, 300, 300, true);
       },
       2,
       [](Tscena& s) {
         // Roaming at 0.7 to the left; anything else is the push of the fish beside it.
         EXPECT_NE(prvy(s, druh::pyrana)->vx, -0.7);
       }},
      {"a small fish eaten by a big fish pushes the small fish it lands beside",
       [](Tscena& s) {
         hracDaleko(s);
         ryba<Tryba2>(s, druh::malaRyba, 305, 300);
         auto* sused = ryba<Tryba2>(s, druh::malaRyba, -45, 0, false, -0.2);
         auto* velka = ryba<Tryba3>(s, druh::velkaRyba, 300, 300);
         velka->oddych = 1;  // rested in this tick
         sused->y = dalsiaHlbka();
       },
       2, [](Tscena& s) { EXPECT_NE(prvy(s, druh::malaRyba)->vx, -0.35); }},
      {"a piranha wrapping around is met on its new side by the fish after it",
       [](Tscena& s) {
         hracDaleko(s);
         auto* sused = ryba<Tryba1>(s, druh::pyrana, -55, 0, false, -0.5);
         ryba<Tryba1>(s, druh::pyrana, 700.5, 300, true, 1.0);  // beyond 640 + 50 + 10
         sused->y = dalsiaHlbka();
       },
       3, [](Tscena& s) { EXPECT_LT(prvy(s, druh::pyrana)->x, 0) << "it has wrapped"; }},
      {"a treasure pushed out of a rock touches a treasure it was not near before",
       [](Tscena& s) {
         hracDaleko(s);
         pridaj<Tpoklad>(s, druh::poklad, 316, 300, 1);  // oldest: met after the rock
         pridaj<Tprekazka>(s, druh::prekazka, 300.0, 300.0, 10);
         pridaj<Tpoklad>(s, druh::poklad, 301, 300, 1);  // pushed out to 313
       },
       3,
       [](Tscena& s) {
         EXPECT_LT(prvy(s, druh::poklad)->x, 312) << "the far treasure pushed it back";
       }},
      {"with its company table full, a piranha is still pushed by a fish met after it",
       [](Tscena& s) {
         hracDaleko(s);
         ryba<Tryba2>(s, druh::malaRyba, 210, 306);  // oldest: met last, 10 pixels away
         for (int i = 0; i < 24; ++i) {
           ryba<Tryba1>(s, druh::pyrana, 230 + 3 * i, 280 + 2 * (i % 20), true, 0.5);
         }
         ryba<Tryba1>(s, druh::pyrana, 200, 300, true, 0.5);
       },
       2, [](Tscena& s) { EXPECT_EQ(prvy(s, druh::pyrana)->stav, 2) << "it follows the school"; }},
      {"a piranha whose school ahead wraps away meets the older piranhas it put off looking at",
       [](Tscena& s) {
         hracDaleko(s);
         ryba<Tryba1>(s, druh::pyrana, 640, 300, true, 0.5);  // the oldest: moves last
         for (int i = 0; i < 4; ++i) {
           ryba<Tryba1>(s, druh::pyrana, 650 + 8 * i, 296 + 3 * i, true, 0.5);
         }
         // Far off, only so that the school's numbers are well above theirs.
         for (int i = 0; i < 30; ++i) pridaj<Tpoklad>(s, druh::poklad, 20.0 + 10 * i, 470.0, 1);
         // The newest: met first in the first tick, gone to the far side in the second.
         for (int i = 0; i < 20; ++i) ryba<Tryba1>(s, druh::pyrana, 700, 281 + 2 * i, true, 0.7);
       },
       3, nullptr},
      {"a crowd along a row border, more than a row has room for at first, crosses it to and fro",
       [](Tscena& s) {
         hracDaleko(s);
         for (int i = 0; i < 300; ++i) {
           ryba<Tryba1>(s, druh::pyrana, 5.0 + 2.1 * i, 318.5 + (i % 5), i % 3 == 0, 0.3);
         }
       },
       12, nullptr},
      {"a treasure the diver carries pushes a treasure where he takes it, in the same tick",
       [](Tscena& s) {
         s.hraBezi = true;
         s.zostavaPokladov = 5;
         // The carried one is the oldest: it moves last, after the treasure it lands beside.
         auto* neseny = pridaj<Tpoklad>(s, druh::poklad, 340, 300, 1);
         pridaj<Tpoklad>(s, druh::poklad, 300, 302, 1);
         s.hrac = pridaj<Thrac>(s, druh::hrac, 300.0, 300.0, 0.0, 0.0);
         s.hrac->nesenyPoklad = neseny;
         s.hrac->stav = static_cast<uint8_t>(s.hrac->stav + Thrac::nesie);
       },
       2,
       [](Tscena& s) {
         EXPECT_NE(prvy(s, druh::poklad)->y, 302) << "the carried treasure pushed it";
       }},
      {"a treasure above the surface 30 pixels from the boat is delivered",
       [](Tscena& s) {
         hracDaleko(s);
         s.hraBezi = true;
         s.zostavaPokladov = 5;
         pridaj<Tlod>(s, druh::lod)->x = 300;
         pridaj<Tpoklad>(s, druh::poklad, 330, 60, 7);
       },
       2, [](Tscena& s) { EXPECT_EQ(s.skore, 7); }},
      {"a harpoon thrown during the tick hits fish from the next tick on",
       [](Tscena& s) {
         s.hraBezi = true;
         s.zostavaPokladov = 5;
         for (int i = 0; i < 6; ++i) ryba<Tryba1>(s, druh::pyrana, 330 + 9 * i, 300 + (i % 3));
         s.hrac = pridaj<Thrac>(s, druh::hrac, 320.0, 300.0, 0.0, 0.0);
         s.hrac->zbran = 2;
         s.hrac->smer = true;
         s.klavesy = kFire;
       },
       4, nullptr},
  };
  for (const Scena& sc : sceny) {
    const auto sMriezkou = zahraj(sc, true);
    const auto bez = zahraj(sc, false);
    EXPECT_EQ(rozdiel(sMriezkou, bez), "") << sc.meno;
  }
}

TEST(Mriezka, RocksOnTheLineOfSightHideTheDiverAtTheirPlaceInTheWalk) {
  // The line runs to the diver's offset in whole pixels, a 0 taken as 1: from (200, 300) to
  // (290, 300) it ends at (290, 301). A piranha facing a diver within 100 pixels, a rock near or on
  // the line between them and out of reach of its push, and two piranhas ahead of it: one newer
  // than the rock, met while the diver is still in sight, one older, met after the rock has hidden
  // him and so recorded as company. A small and a big fish beside it look along nearly the same
  // line.
  struct Pohlad {
    const char* meno;
    double x, y;    // the piranha
    double hx, hy;  // the diver
    double sx, sy;  // the rock
    int32_t polomer;
    uint8_t stav;  // the piranha's after the first tick: 1 chases, 2 follows company
  };
  const Pohlad pohlady[] = {
      {"a rock halfway", 200, 300, 290, 300, 250, 302, 8, 2},
      {"a rock half a pixel too far from the line", 200, 300, 290, 300, 250, 308.9, 8, 1},
      {"a rock just within its radius of the line", 200, 300, 290, 300, 250, 308.3, 8, 2},
      {"a rock with its centre on the corner of four cells", 200, 300, 290, 310, 256, 288, 19, 2},
      {"a segment along the border of two rows, rock below", 200, 288, 290, 288, 250, 291, 5, 2},
      {"a segment along the border of two rows, rock above", 200, 288, 290, 288, 250, 285, 5, 2},
      {"a segment along the border of two columns", 224, 200, 224.4, 290, 221, 250, 5, 2},
      {"a diver inside a rock", 200, 300, 290, 300, 287, 301, 10, 2},
      {"a diver at the very centre of a rock", 200, 300, 290, 301, 290, 301, 10, 1},
      {"a piranha inside a rock", 200, 300, 290, 300, 204, 301, 10, 2},
      {"a segment of length 1", 200, 300, 201, 300.4, 200.5, 300.5, 2, 2},
      {"a rock behind the diver", 200, 300, 290, 300, 300, 300, 8, 1},
      {"a rock behind the piranha", 200, 300, 290, 300, 180, 300, 8, 1},
      {"a rock far down the line, on another row of cells", 100, 130, 190, 190, 145, 160, 6, 2},
  };
  for (const Pohlad& p : pohlady) {
    const Scena sc{p.meno,
                   [&](Tscena& s) {
                     s.hraBezi = true;
                     s.zostavaPokladov = 5;
                     // Oldest first: the diver moves after the fish have looked at him.
                     s.hrac = pridaj<Thrac>(s, druh::hrac, p.hx, p.hy, 0.0, 0.0);
                     ryba<Tryba1>(s, druh::pyrana, p.x + 30, p.y + 40, true);  // older
                     pridaj<Tprekazka>(s, druh::prekazka, p.sx, p.sy, p.polomer);
                     ryba<Tryba1>(s, druh::pyrana, p.x + 40, p.y - 40, true);  // newer
                     ryba<Tryba2>(s, druh::malaRyba, p.x, p.y + 12);
                     ryba<Tryba3>(s, druh::velkaRyba, p.x - 1, p.y - 12);
                     ryba<Tryba1>(s, druh::pyrana, p.x, p.y, p.hx > p.x);
                   },
                   3, [&](Tscena& s) { EXPECT_EQ(prvy(s, druh::pyrana)->stav, p.stav) << p.meno; }};
    const auto sMriezkou = zahraj(sc, true);
    const auto bez = zahraj(sc, false);
    EXPECT_EQ(rozdiel(sMriezkou, bez), "") << p.meno;
  }
}

TEST(Mriezka, PairsOfFishAcrossCellBordersAndAtTheEdgesOfTheirReach) {
  // Two piranhas facing right, the second ahead of the first; gaps just inside and just
  // outside the push (20 pixels) and the company (100 pixels), across the borders of cells
  // and beyond the playfield, where the border cells hold what lies outside.
  struct Par {
    double x1, y1, x2, y2;
  };
  const Par pary[] = {
      {12.05, 200, 31.95, 200}, {12.0, 200, 32.0, 200},   {31.99, 200, 32.01, 200},
      {64, 200, 163.9, 200},    {64, 200, 164.1, 200},    {100, 127.9, 100, 227.8},
      {300, 200, 370.7, 270.7}, {300, 200, 370.8, 270.8}, {-55, 300, -36, 300},
      {639.9, 473, 659.8, 473}, {-150, 300, -51, 300},    {620, 479.9, 639.9, 479.9},
      {95.5, 120, 195.49, 120}, {200, 0.5, 200, 100.4},   {-10010, 300, -9990, 300},
  };
  for (const Par& p : pary) {
    const Scena sc{"pair",
                   [&](Tscena& s) {
                     hracDaleko(s);
                     ryba<Tryba1>(s, druh::pyrana, p.x2, p.y2, true, 0.5);
                     ryba<Tryba1>(s, druh::pyrana, p.x1, p.y1, true, 0.5);
                     ryba<Tryba2>(s, druh::malaRyba, p.x2 - 3, p.y2 + 4);
                     ryba<Tryba3>(s, druh::velkaRyba, p.x1 + 1, p.y1 - 2);
                   },
                   2, nullptr};
    const auto sMriezkou = zahraj(sc, true);
    const auto bez = zahraj(sc, false);
    EXPECT_EQ(rozdiel(sMriezkou, bez), "")
        << "(" << p.x1 << ", " << p.y1 << ") and (" << p.x2 << ", " << p.y2 << ")";
  }
}

TEST(Mriezka, FishFarOffOrAtNoNumberAreStillMetAsByTheWholeWalk) {
  // So far out that the squared distance passes 2^32 and wraps to a small number, and at a
  // position that is not a number: the whole walk counts both as touching, so must the grid.
  const double daleko[] = {300 + 65536.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 20000.0};
  for (double x : daleko) {
    const Scena sc{"far",
                   [&](Tscena& s) {
                     hracDaleko(s);
                     ryba<Tryba1>(s, druh::pyrana, 300, 300);
                     ryba<Tryba1>(s, druh::pyrana, x, 300);
                     pridaj<Tpoklad>(s, druh::poklad, 0, 300, 1)->x = x;
                     pridaj<Tpoklad>(s, druh::poklad, 300, 300, 1);
                   },
                   2, nullptr};
    const auto sMriezkou = zahraj(sc, true);
    const auto bez = zahraj(sc, false);
    EXPECT_EQ(rozdiel(sMriezkou, bez), "") << "x = " << x;
  }
}

// ---- The neighbourhood itself ----------------------------------------------------------------

struct Bod : Tobjekt {
  Bod(double x_, double y_, int32_t p) {
    x = x_;
    y = y_;
    polomer = p;
  }
  void pohyb() override {}
};

class OkolieTest : public ::testing::Test {
 protected:
  OkolieTest() { zoznam.init(&mriezka); }
  ~OkolieTest() override {
    zoznam.vyprazdni(true);
    zoznam.znic();
  }

  // The entries a walk gives, in its order.
  std::vector<Tuzol*> prejdi(Tokolie& okolie) {
    std::vector<Tuzol*> v;
    for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) v.push_back(u);
    return v;
  }

  std::vector<Tuzol*> vsetky() {
    std::vector<Tuzol*> v;
    Tzoznam z = zoznam;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) v.push_back(u);
    return v;
  }

  // True when `cast` keeps the order of the whole list.
  bool vPoradiZoznamu(const std::vector<Tuzol*>& cast) {
    const auto cely = vsetky();
    size_t i = 0;
    for (Tuzol* u : cast) {
      while (i < cely.size() && cely[i] != u) ++i;
      if (i == cely.size()) return false;
      ++i;
    }
    return true;
  }

  Tmriezka mriezka{640, 480};
  Tzoznam zoznam;
};

// Distance from (x, y) to the segment from a to a + d, by the rules' own sight test: the point
// must fall strictly inside, and its rounded squared distance is returned (-1 outside).
int32_t kCeste(double x, double y, double ax, double ay, double dx, double dy) {
  const double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
  if (!(0 < t && t < 1)) return -1;
  return vzdialenost2(x, y, ax + t * dx, ay + t * dy);
}

TEST_F(OkolieTest, GivesEveryEntryWithinReachAndEveryRockWithinItsReachOrOnTheSegment) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> x(-80, 720), y(-60, 540);
  for (int i = 0; i < 400; ++i) {
    const uint8_t d = i % 10 == 0 ? druh::prekazka : static_cast<uint8_t>(g() % 3);
    zoznam.pridaj(new Bod(x(g), y(g), d == druh::prekazka ? static_cast<int32_t>(g() % 20) : 5), d);
  }
  mriezka.zapnuta = true;
  const int32_t dosahy[] = {0, 4, 20, 31, 32, 50, 100, 400};
  const uint32_t ryby = druhy(druh::pyrana) | druhy(druh::malaRyba);
  for (int pokus = 0; pokus < 40; ++pokus) {
    for (int32_t dosah : dosahy) {
      const Bod ja(x(g), y(g), 5);
      const int32_t dosahSkal = dosahy[g() % 8];
      // A segment to a random point, up and down a row or a column of cells, or of length 1.
      double dx = std::round(x(g) - ja.x);
      double dy = std::round(y(g) - ja.y);
      if (pokus % 4 == 1) dx = 0;
      if (pokus % 4 == 2) dy = 0;
      if (pokus % 4 == 3) dx = dy = 1;
      Tokolie okolie(zoznam, ja, dosah, ryby | druhy(druh::prekazka), dosahSkal);
      okolie.hladajAjNaCeste(dx, dy);
      const auto dane = prejdi(okolie);
      EXPECT_TRUE(vPoradiZoznamu(dane)) << "reach " << dosah;
      for (Tuzol* u : vsetky()) {
        const Tobjekt& o = *u->objekt;
        const int32_t d = vzdialenost2(ja.x, ja.y, o.x, o.y);
        const int32_t e = kCeste(o.x, o.y, ja.x, ja.y, dx, dy);
        const bool treba = u->druh == druh::prekazka
                               ? d < dosahSkal * dosahSkal || (e >= 0 && e < o.polomer * o.polomer)
                               : (ryby & druhy(u->druh)) != 0 && d < dosah * dosah;
        if (treba) {
          EXPECT_NE(std::find(dane.begin(), dane.end(), u), dane.end())
              << "reach " << dosah << ", of rocks " << dosahSkal << ", from (" << ja.x << ", "
              << ja.y << ") by (" << dx << ", " << dy << ") misses (" << o.x << ", " << o.y << ")";
        }
      }
    }
  }
}

TEST_F(OkolieTest, WalkersLookingAtTheSameDiverGetEveryRockOnTheirLineOfSight) {
  // As the fish look: the line ends at the walker plus the diver's offset in whole pixels (a 0
  // taken as 1), so the ends differ by up to a pixel from walker to walker, and the rocks seen
  // from one end serve the next. Rocks crowd around the diver, some over him.
  std::mt19937 g(11);
  std::uniform_real_distribution<double> x(-80, 720), y(-60, 540), blizko(-60, 60);
  for (int i = 0; i < 120; ++i) {
    const bool priHracovi = i % 3 == 0;
    zoznam.pridaj(new Bod(priHracovi ? 300 + blizko(g) : x(g), priHracovi ? 200 + blizko(g) : y(g),
                          static_cast<int32_t>(g() % 20)),
                  druh::prekazka);
  }
  mriezka.zapnuta = true;
  for (const double hx : {300.0, 300.4, 301.5, 310.0}) {
    const double hy = 200.5;
    for (int pokus = 0; pokus < 300; ++pokus) {
      const Bod ja(pokus % 50 == 0 ? hx : x(g), pokus % 50 == 0 ? hy + 0.3 : y(g), 5);
      double dx = std::round(hx - ja.x);
      double dy = std::round(hy - ja.y);
      if (dx == 0) dx = 1;
      if (dy == 0) dy = 1;
      Tokolie okolie(zoznam, ja, 0, druhy(druh::prekazka));
      okolie.hladajAjNaCeste(dx, dy);
      const auto dane = prejdi(okolie);
      for (Tuzol* u : vsetky()) {
        const Tobjekt& o = *u->objekt;
        const int32_t e = kCeste(o.x, o.y, ja.x, ja.y, dx, dy);
        if (e >= 0 && e < o.polomer * o.polomer) {
          EXPECT_NE(std::find(dane.begin(), dane.end(), u), dane.end())
              << "from (" << ja.x << ", " << ja.y << ") by (" << dx << ", " << dy << ") misses ("
              << o.x << ", " << o.y << "), radius " << o.polomer;
        }
      }
    }
  }
}

TEST_F(OkolieTest, AWalkerThatMovesOrNarrowsItsReachGetsWhatIsStillAheadOfItsNewPlace) {
  // Newest first: a near the start, a rock and b near the place the walker jumps to, c far.
  auto* c = new Bod(600, 400, 5);
  zoznam.pridaj(c, druh::pyrana);
  auto* b = new Bod(400, 300, 5);
  zoznam.pridaj(b, druh::pyrana);
  zoznam.pridaj(new Bod(395, 303, 3), druh::prekazka);
  auto* a = new Bod(102, 100, 5);
  zoznam.pridaj(a, druh::pyrana);
  mriezka.zapnuta = true;

  Bod ja(100, 100, 5);
  {
    Tokolie okolie(zoznam, ja, 10, druhy(druh::pyrana) | druhy(druh::prekazka));
    EXPECT_EQ(okolie.dalsi()->objekt, a);
    ja.x = 398;  // pushed out of the rock, say
    ja.y = 300;
    EXPECT_EQ(okolie.dalsi()->druh, druh::prekazka);
    EXPECT_EQ(okolie.dalsi()->objekt, b);
    EXPECT_EQ(okolie.dalsi(), nullptr);
  }
  {
    Tokolie okolie(zoznam, ja, 500, druhy(druh::pyrana));
    EXPECT_EQ(okolie.dalsi()->objekt, a);
    okolie.zmenDosah(10);  // c is out of reach from here on
    EXPECT_EQ(okolie.dalsi()->objekt, b);
    EXPECT_EQ(okolie.dalsi(), nullptr);
  }
  {
    // Jumping out of the area the grid trusts: the rest of the list, whole.
    Tokolie okolie(zoznam, ja, 10, druhy(druh::pyrana));
    EXPECT_EQ(okolie.dalsi()->objekt, b);
    ja.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(okolie.dalsi()->objekt, c);
    EXPECT_EQ(okolie.dalsi(), nullptr);
    EXPECT_EQ(okolie.dalsi(), nullptr);
  }
}

TEST_F(OkolieTest, WithoutTheSceneMovingObjectsOrInsideAnotherWalkItIsTheWholeList) {
  for (int i = 0; i < 5; ++i) zoznam.pridaj(new Bod(100.0 * i, 100, 5), druh::pyrana);
  const Bod ja(0, 100, 5);
  {
    Tokolie okolie(zoznam, ja, 1, druhy(druh::pyrana));
    EXPECT_EQ(prejdi(okolie), vsetky()) << "the grid is off";
  }
  mriezka.zapnuta = true;
  Tokolie vonkajsie(zoznam, ja, 1, druhy(druh::pyrana));
  Tokolie vnutorne(zoznam, ja, 1, druhy(druh::pyrana));
  EXPECT_EQ(prejdi(vnutorne), vsetky());
  EXPECT_EQ(prejdi(vonkajsie).size(), 1u);
}

TEST_F(OkolieTest, NumbersUsedUpByThrownHarpoonsAreGivenAnewInListOrder) {
  std::vector<Tobjekt*> stale;
  for (int i = 0; i < 40; ++i) {
    stale.push_back(new Bod(16.0 * i, 200, 5));
    zoznam.pridaj(stale.back(), druh::pyrana);
  }
  mriezka.zapnuta = true;
  // Many times more harpoons than there are numbers: each is added, walked past, removed.
  for (int i = 0; i < 1000; ++i) {
    auto* h = new Bod(10.0 * (i % 64), 200, 5);
    zoznam.pridaj(h, druh::harpuna);
    ASSERT_TRUE(mriezka.sedi(zoznam.hlava)) << "harpoon " << i;
    const Bod ja(320, 200, 5);
    Tokolie okolie(zoznam, ja, 700, druhy(druh::pyrana) | druhy(druh::harpuna));
    const auto dane = prejdi(okolie);
    ASSERT_EQ(dane, vsetky()) << "harpoon " << i;
    zoznam.odober(h);
  }
}

}  // namespace
