#include "objects/ryba3.h"

#include <algorithm>
#include <cmath>

#include "objects/geometria.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "objects/ryba2.h"
#include "objects/ryba_spolocne.h"
#include "scene/scena.h"

Tryba3::Tryba3(double x_, double y_, double vx_, double vy_) : Tobjekt(x_, y_, vx_, vy_) {
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
  limitLovu = 500;
  oddych = nahoda(1000);
}

void Tryba3::pohyb() {
  Ttlak tlak;
  oddych -= 1;
  if (oddych < 0) oddych = 0;
  const bool odpocinuta = oddych == 0;

  const TsmerKHracovi k = kHracovi(*this);
  utecOdHraca(tlak, *this, k);
  viditelny = k.D < 250000;

  // korist keeps last tick's fish until a new one is chosen; it is read only when chosen now.
  bool vybrala = false;
  int32_t najblizsia = 2147483647;

  // Every fish that can push it or be its prey (dosahKoristi), every rock that can push it or
  // hide it, in list order; a cursor of our own, as the scene is walking the same list.
  Tokolie okolie(
      scena->objekty, *this, std::max(dosahKoristi, dosahOdpudzovania(*this)),
      druhy(druh::pyrana) | druhy(druh::malaRyba) | druhy(druh::velkaRyba) | druhy(druh::prekazka),
      dosahOdSkal(*this));
  if (viditelny) okolie.hladajAjNaCeste(k.dx, k.dy);
  for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) {
    Tobjekt& o = *u->objekt;
    switch (u->druh) {
      case druh::pyrana:
      case druh::velkaRyba:
        if (&o != this) odpudzujOdRyby(tlak, *this, o, vzdialenost2(x, y, o.x, o.y));
        break;
      case druh::malaRyba: {
        // Prey, never a push: the nearest within reach, the first met among equals.
        const int32_t d = vzdialenost2(x, y, o.x, o.y);
        if (odpocinuta && d < najblizsia && d < dosahKoristi * dosahKoristi) {
          korist = static_cast<Tryba2*>(&o);
          najblizsia = d;
          limitLovu = 500;
          vybrala = true;
        }
        break;
      }
      case druh::prekazka:
        obplavajSkalu(tlak, *this, k, o);
        break;
      default:
        break;
    }
  }

  stav = vybrala ? 1 : 0;

  if (stav == 1) {
    limitLovu -= 1;
    if (limitLovu == 0) {
      // A hunt that went on too long ends in a long rest; this tick's step still runs.
      stav = 0;
      oddych = 1000;
    }
    const int32_t e = vzdialenost2(x, y, korist->x, korist->y);
    if (e < 100) {
      // Eaten: the small fish comes back off the left edge; its new depth is drawn first.
      stav = 0;
      korist->x = -50.0;
      korist->y = nahoda(scena->vyska);
      scena->presunutyIny = true;
      oddych = nahoda(1000);
      scena->oznam(Udalost::Druh::zjedenieRyby);
    } else {
      const double koef = koefObtiaznosti[scena->obtiaznost];
      const double odmocnina = std::sqrt(static_cast<double>(e));
      vx = (korist->x - x) / odmocnina * koef;
      vy = (korist->y - y) / odmocnina * koef;
    }
  } else {
    plavaj(*this, 0.7);
  }

  dokonciTah(*this, tlak, posun);
}
