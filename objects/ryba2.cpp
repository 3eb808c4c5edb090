#include "objects/ryba2.h"

#include "objects/geometria.h"
#include "objects/nahoda.h"
#include "objects/ryba_spolocne.h"
#include "scene/scena.h"

Tryba2::Tryba2(double x_, double y_, double vx_, double vy_) : Tobjekt(x_, y_, vx_, vy_) {
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
}

void Tryba2::pohyb() {
  Ttlak tlak;
  const TsmerKHracovi k = kHracovi(*this);
  utecOdHraca(tlak, *this, k);
  viditelny = k.D < 250000;

  // Every fish that can push it, every rock that can push it or hide it, in list order; a
  // cursor of our own, as the scene is walking the same list.
  Tokolie okolie(scena->objekty, *this, dosahOdpudzovania(*this),
                 druhy(druh::pyrana) | druhy(druh::malaRyba) | druhy(druh::prekazka),
                 dosahOdSkal(*this));
  if (viditelny) okolie.hladajAjNaCeste(k.dx, k.dy);
  for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) {
    const Tobjekt& o = *u->objekt;
    switch (u->druh) {
      case druh::pyrana:
      case druh::malaRyba:
        if (&o != this) odpudzujOdRyby(tlak, *this, o, vzdialenost2(x, y, o.x, o.y));
        break;
      case druh::prekazka:
        obplavajSkalu(tlak, *this, k, o);
        break;
      default:
        break;  // big fish ignore small ones and are ignored by them
    }
  }

  plavaj(*this, 0.35);
  dokonciTah(*this, tlak, posun);
}
