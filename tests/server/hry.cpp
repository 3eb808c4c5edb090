/*
 * Supplies whole games as replay text, two read from disk and the rest played here. A played game
 * drives a scene tick by tick with keys chosen from the scene's own state, while a recorder wraps
 * each tick and finally yields the finished record.
 */
#include "tests/server/hry.h"

#include <limits>
#include <stdexcept>

#include "objects/hrac.h"
#include "objects/klavesy.h"
#include "objects/objekt.h"
#include "replay/nahravac.h"
#include "replay/prehravac.h"
#include "replay/vstup_tiku.h"
#include "scene/scena.h"
#include "scene/zoznam.h"
#include "tests/server/pomocky.h"

std::string hraDoKonca() { return citajSubor(NAUVIK_TESTY_SERVERA "/hra_do_konca.replay"); }

std::string hraPrerusena() { return citajSubor(NAUVIK_TESTY_SERVERA "/../golden/hra.replay"); }

Tzaznam zahrajHru(uint32_t semienko, int32_t obtiaznost) {
  Prehravac hra;
  Tscena& s = hra.scena();
  s.nastavSemienkoGeneratora(semienko);
  Tnahravac nahravac;
  // Kept outside the loop so that a choice holds for the four ticks until the next one.
  uint32_t klavesy = 0;
  for (int64_t t = 1; t <= 100'000; ++t) {
    TvstupTiku vstup;
    if (t == 1) {
      vstup.prikazy.push_back({.tik = 1, .druh = Prikaz::Druh::obtiaznost, .hodnota = obtiaznost});
      vstup.prikazy.push_back({.tik = 1, .druh = Prikaz::Druh::nova});
    } else if (t > 8000) {
      // A diver the piranhas have not caught dives, to and fro past whatever holds him up, and
      // stays down until his air is gone.
      klavesy = kDole | ((t / 300) % 2 != 0 ? kVlavo : kVpravo);
    } else if (t % 5 == 0 && s.hrac != nullptr) {
      // Towards the nearest piranha, a decision every fifth tick.
      double dx = 0, dy = 0, najblizsie = std::numeric_limits<double>::max();
      for (Tuzol* u = s.objekty.hlava->dalsi; u != nullptr; u = u->dalsi) {
        if (u->druh != druh::pyrana) continue;
        const double x = u->objekt->x - s.hrac->x, y = u->objekt->y - s.hrac->y;
        if (x * x + y * y < najblizsie) najblizsie = x * x + y * y, dx = x, dy = y;
      }
      // An offset within 5 presses nothing on its axis: dx = 12, dy = -3 gives kVpravo alone. With
      // no piranha found both stay 0 and every key is released.
      klavesy = 0;
      if (dx > 5) klavesy |= kVpravo;
      if (dx < -5) klavesy |= kVlavo;
      if (dy > 5) klavesy |= kDole;
      if (dy < -5) klavesy |= kHore;
    }
    vstup.klavesy = klavesy;
    // The recorder needs the scene both before and after the tick, so these three calls keep this
    // order.
    nahravac.predTikom(s, vstup);
    odohrajTik(s, vstup);
    if (std::optional<Tzaznam> z = nahravac.poTiku(s)) return *z;
  }
  throw std::runtime_error("the game of seed " + std::to_string(semienko) + " does not end");
}

std::string hraSkore0() { return zapisZaznam(zahrajHru(1234567)); }
