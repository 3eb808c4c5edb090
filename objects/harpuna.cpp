#include "objects/harpuna.h"

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/nahoda.h"
#include "scene/scena.h"

Tharpuna::Tharpuna(int32_t x_, int32_t y_, bool smer_) {
  x = x_;
  y = y_;
  vx = smer_ ? 10.0 : -10.0;
  vy = 0;
  smer = smer_;
  viditelny = true;
  stav = 0;
  polomer = 5;
}

void Tharpuna::minuta() {
  // May happen more than once in a tick; the scene frees the harpoon once.
  scena->naZmazanie.pridaj(this, druh::harpuna);
  scena->hrac->harpunaLeti = false;
}

void Tharpuna::pohyb() {
  Tzoznam zoznam = scena->objekty;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) {
    Tobjekt* o = u->objekt;
    switch (u->druh) {
      case druh::pyrana:
      case druh::velkaRyba: {
        const int32_t r = o->polomer + polomer + 1;
        if (vzdialenost2(x, y, o->x, o->y) < r * r) {
          // The fish is not killed: it comes back from the left edge.
          o->x = -50;
          o->y = nahoda(scena->vyska);
          scena->presunutyIny = true;
          minuta();
          scena->oznam(Udalost::Druh::zasahHarpuny, u->druh);
        }
        break;
      }
      case druh::prekazka: {
        const int32_t r = o->polomer + polomer + 1;
        if (vzdialenost2(x, y, o->x, o->y) < r * r) minuta();
        break;
      }
      default:
        break;  // small fish, the diver, treasures, the boat: the harpoon passes through
    }
  }

  x += vx;
  y += vy;

  if (x < -polomer || x > scena->sirka + polomer) minuta();
}
