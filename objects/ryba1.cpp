#include "objects/ryba1.h"

#include <algorithm>
#include <cmath>

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "objects/ryba_spolocne.h"
#include "scene/scena.h"

namespace {

// A piranha ahead of this one, as it was when met in the walk.
struct Tsused {
  int32_t x;
  int32_t y;
  int32_t skupina;  // group label: the number of an entry
  int32_t pocet;    // members of the group labelled with this entry's number
};

constexpr int32_t maxSusedov = 20;

// Joins neighbours closer than 20 pixels, chains included, into groups and returns the
// index of the first neighbour, in the order met, of a group with the most members.
// Entries are numbered from 1 as their labels; index 0 is unused.
int32_t najdiCiel(Tsused* s, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      // Whole pixels a side 20 apart or more are 400 apart squared, unless so far apart that
      // the rounded square no longer fits: only then is the distance needed to tell.
      const int64_t a = std::abs(int64_t{s[i].x} - s[j].x);
      const int64_t b = std::abs(int64_t{s[i].y} - s[j].y);
      if ((a >= 20 || b >= 20) && a < 32768 && b < 32768) continue;
      if (vzdialenost2(s[i].x, s[i].y, s[j].x, s[j].y) >= 400) continue;
      const int32_t nova = s[i].skupina;
      const int32_t stara = s[j].skupina;  // taken before entry j itself is relabelled
      if (nova == stara) continue;
      for (int32_t k = 1; k <= n; ++k) {
        if (s[k].skupina != stara) continue;
        s[k].skupina = nova;
        s[nova].pocet += 1;
        s[stara].pocet -= 1;
      }
    }
  }
  int32_t ciel = 1;
  for (int32_t k = 1; k <= n; ++k) {
    if (s[s[k].skupina].pocet > s[s[ciel].skupina].pocet) ciel = k;
  }
  return ciel;
}

}  // namespace

Tryba1::Tryba1(double x_, double y_, double vx_, double vy_) : Tobjekt(x_, y_, vx_, vy_) {
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
}

void Tryba1::pohyb() {
  Ttlak tlak;
  stav = 0;
  const TsmerKHracovi k = kHracovi(*this);

  // In front: a diver up to one pixel behind the centre still counts.
  bool vidi = k.D < 10000 && (smer ? -k.dx < 2 : k.dx < 2);
  if ((scena->hrac->stav & 0xE0) == Thrac::neviditelnyBit) vidi = false;
  viditelny = k.D < 250000;

  Tsused susedia[maxSusedov + 1];  // numbered from 1
  int32_t n = 0;

  // Every fish that can push it, every piranha that can be its company, every rock that can
  // push it or hide the diver, in list order; a cursor of our own, as the scene is walking the
  // same list.
  Tokolie okolie(
      scena->objekty, *this, dosahOdpudzovania(*this),
      druhy(druh::pyrana) | druhy(druh::malaRyba) | druhy(druh::velkaRyba) | druhy(druh::prekazka),
      dosahOdSkal(*this));
  okolie.hladajAjVpredu(100, rybySmerom(druh::pyrana, smer), smer);
  if (vidi || viditelny) okolie.hladajAjNaCeste(k.dx, k.dy);
  for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) {
    const Tobjekt& o = *u->objekt;
    if (u->druh < 3) {
      if (&o == this) continue;
      const int32_t d = vzdialenost2(x, y, o.x, o.y);
      // Company counts only while the diver is out of sight at this point of the walk: a rock
      // met later can still hide him, and the piranhas met after it are then recorded.
      const bool vpredu = smer ? x < o.x : x > o.x;
      if (n < maxSusedov && !vidi && u->druh == druh::pyrana && d < 10000 && o.smer == smer &&
          vpredu) {
        n += 1;
        susedia[n] = {zaokruhli(o.x), zaokruhli(o.y), n, 1};
        // The table is full: from here on only fish close enough to push matter.
        if (n == maxSusedov) okolie.nehladajVpredu();
      }
      odpudzujOdRyby(tlak, *this, o, d);
    } else if (u->druh == druh::prekazka) {
      const int32_t d = vzdialenost2(x, y, o.x, o.y);
      odpudzujOdSkaly(tlak, *this, o, d);
      if ((vidi || viditelny) && skalaZakryva(*this, k, o)) {
        vidi = false;
        viditelny = false;
      }
    }
  }

  if (vidi) {
    stav = 1;
  } else if (n > 0) {
    stav = 2;
  }

  const double koef = koefObtiaznosti[obtiaznost];
  switch (stav) {
    case 1: {
      const double odmocnina = std::sqrt(static_cast<double>(k.D));
      vx = k.dx / odmocnina * koef;
      // At the surface it keeps its vertical speed rather than leaping out after the diver.
      if (y - polomer > hladina) vy = k.dy / odmocnina * koef;
      break;
    }
    case 2: {
      const Tsused& ciel = susedia[najdiCiel(susedia, n)];
      int32_t e = vzdialenost2(x, y, ciel.x, ciel.y);
      if (e < 10) e = 10;
      const double odmocnina = std::sqrt(static_cast<double>(e));
      vx = (ciel.x - x) / odmocnina * 1.1;
      vy = (ciel.y - y) / odmocnina * 1.1;
      break;
    }
    default:
      plavaj(*this, 0.7);
      break;
  }

  dokonciTah(*this, tlak, posun);
}
