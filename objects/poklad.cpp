#include "objects/poklad.h"

#include <cmath>
#include <cstdlib>

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "scene/scena.h"

Tpoklad::Tpoklad(int32_t x_, int32_t y_, int32_t hodnota) {
  x = x_;
  y = y_;
  vx = 0;
  vy = 0;
  viditelny = true;
  stav = static_cast<uint8_t>(hodnota);
  polomer = 2;
}

void Tpoklad::odraz(double ox, double oy, int32_t r, int32_t d) {
  if (d < 1) d = 1;
  const double s = std::sqrt(static_cast<double>(d));
  const double nx = (x - ox) / s;
  const double ny = (y - oy) / s;
  x = ox + r * nx;
  y = oy + r * ny;
  const double v = std::sqrt(vx * vx + vy * vy);
  vx = nx * v / 2;
  vy = ny * v / 2;
}

void Tpoklad::pohyb() {
  // Every treasure and rock it can touch, the boat, in list order; a cursor of our own, as the
  // scene is walking the same list. Pushed out of one of them, it looks again from there.
  const int32_t p = std::abs(polomer);
  Tokolie okolie(scena->objekty, *this, scena->objekty.najvacsiPolomer() + p,
                 druhy(druh::prekazka) | druhy(druh::poklad) | druhy(druh::lod),
                 scena->objekty.najvacsiPolomerSkaly() + p + 1);
  for (Tuzol* u = okolie.dalsi(); u != nullptr; u = okolie.dalsi()) {
    Tobjekt* o = u->objekt;
    switch (u->druh) {
      case druh::prekazka: {
        const int32_t r = o->polomer + polomer + 1;
        const int32_t d = vzdialenost2(x, y, o->x, o->y);
        if (d < r * r) odraz(o->x, o->y, r, d);
        break;
      }
      case druh::poklad: {
        if (o == this) break;
        const int32_t r = o->polomer + polomer;
        const int32_t d = vzdialenost2(x, y, o->x, o->y);
        if (d < r * r) odraz(o->x, o->y, r + 2, d);
        break;
      }
      case druh::lod:
        if (y < hladina && o->x - 37 < x && x < o->x + 37) {
          // Delivered: the scene frees it once every object has moved.
          scena->hrac->pustiPoklad();
          scena->naZmazanie.pridaj(this, druh::poklad);
          scena->skore += stav;
          scena->zostavaPokladov -= 1;
          scena->oznam(Udalost::Druh::dorucenie, stav);
        }
        break;
      default:
        break;
    }
  }

  if (y > hladina) {
    vy += 0.01;
    vy = vy * 0.99;
    vx = vx * 0.99;
  } else {
    vy += 0.04;
  }

  if (std::fabs(vy) < 1.0 / 150.0) vy = 0;

  x += vx;
  y += vy;

  if (y > scena->vyska) {
    y = scena->vyska - 1;
    vy = -vy * 0.7;
    vx = vx * 0.7;
  }

  if (x < -polomer) x = scena->sirka + polomer - 1;
  if (x > scena->sirka + polomer) x = 1 - polomer;
}
