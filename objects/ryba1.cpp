#include "objects/ryba1.h"

#include <algorithm>
#include <cmath>

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "objects/ryba_spolocne.h"
#include "objects/susedia_pyrany.h"
#include "scene/scena.h"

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

  Tsused susedia[maxSusedov + 2];  // numbered from 1, and room to write one past a full table
  int32_t n = 0;

  // Every fish that can push it, every piranha that can be its company, every rock that can
  // push it or hide the diver, in list order; a cursor of our own, as the scene is walking the
  // same list.
  Tokolie okolie(
      scena->objekty, *this, dosahOdpudzovania(*this),
      druhy(druh::pyrana) | druhy(druh::malaRyba) | druhy(druh::velkaRyba) | druhy(druh::prekazka),
      dosahOdSkal(*this));
  // Company is looked for only while the diver is out of sight: from the start, or from the
  // rock that hides him.
  const auto hladajSpolocnost = [&] {
    okolie.hladajAjVpredu(dosahSpolocnosti, rybySmerom(druh::pyrana, smer), smer);
  };
  if (!vidi) hladajSpolocnost();
  if (vidi || viditelny) okolie.hladajAjNaCeste(k.dx, k.dy);
  for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) {
    const Tobjekt& o = *u->objekt;
    if (u->druh < 3) {
      if (&o == this) continue;
      const int32_t d = vzdialenost2(x, y, o.x, o.y);
      // Company counts only while the diver is out of sight at this point of the walk: a rock
      // met later can still hide him, and the piranhas met after it are then recorded.
      // Written always and counted only when it joins: whether it joins is a coin toss that no
      // branch should guess.
      const bool vpredu = smer ? x < o.x : x > o.x;
      const bool pridaj = (n < maxSusedov) & !vidi & (u->druh == druh::pyrana) &
                          (d < dosahSpolocnosti * dosahSpolocnosti) &
                          (o.smer == smer) & vpredu;
      susedia[n + 1] = {zaokruhli(o.x), zaokruhli(o.y), n + 1, 1};
      n += pridaj;
      // The table is full: from here on only fish close enough to push matter.
      if (pridaj && n == maxSusedov) okolie.nehladajVpredu();
      odpudzujOdRyby(tlak, *this, o, d);
    } else if (u->druh == druh::prekazka) {
      const int32_t d = vzdialenost2(x, y, o.x, o.y);
      odpudzujOdSkaly(tlak, *this, o, d);
      if ((vidi || viditelny) && skalaZakryva(*this, k, o)) {
        if (vidi) hladajSpolocnost();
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

  const double koef = koefObtiaznosti[scena->obtiaznost];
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
