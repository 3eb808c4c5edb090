#include "objects/hrac.h"

#include <cmath>

#include "objects/geometria.h"
#include "objects/harpuna.h"
#include "objects/klavesy.h"
#include "objects/konstanty.h"
#include "objects/poklad.h"
#include "scene/scena.h"

Thrac::Thrac(double x_, double y_, double vx_, double vy_) : Tobjekt(x_, y_, vx_, vy_) {
  polomer = 10;
  stav = 0;
}

void Thrac::pustiPoklad() {
  if (nesenyPoklad == nullptr) return;
  scena->oznam(Udalost::Druh::pusteniePokladu, nesenyPoklad->stav);
  nesenyPoklad->vx = vx;
  nesenyPoklad->vy = vy;
  nesenyPoklad = nullptr;
  stav = static_cast<uint8_t>(stav - nesie);
}

void Thrac::pouziZbran(uint8_t index) {
  switch (index) {
    case 0:
      if (nesenyPoklad != nullptr) pustiPoklad();
      akciaDrzana = true;
      stav &= bezZbrane;
      break;
    case 1:
      // No test of the charge: an empty one switches it off again at the next tick.
      neviditelny = !neviditelny;
      stav = neviditelny ? static_cast<uint8_t>((stav & bezZbrane) | neviditelnyBit)
                         : static_cast<uint8_t>(stav & bezZbrane);
      break;
    case 2:
      if (harpunaLeti) break;  // one harpoon at a time
      scena->objekty.pridaj(new Tharpuna(zaokruhli(x), zaokruhli(y), smer), druh::harpuna);
      scena->oznam(Udalost::Druh::hodHarpuny);
      stav = static_cast<uint8_t>((stav & bezZbrane) | harpunaBit);
      harpunaLeti = true;
      break;
    default:
      break;
  }
}

void Thrac::pohyb() {
  const bool bolNeviditelny = neviditelny;
  const bool bolPodHladinou = y > hladina;
  const int32_t bolKyslik = kyslik;
  // Invisibility charge: grows while selected and off, drains while on.
  if (zbran == 1) {
    if (neviditelny) {
      neviditelnost -= 2;
    } else {
      neviditelnost += 1;
    }
    if (neviditelnost >= 400) neviditelnost = 400;
    if (neviditelnost <= 0) {
      neviditelnost = 0;
      neviditelny = false;
      stav &= bezZbrane;
    }
  } else {
    neviditelny = false;
  }

  // A carried treasure rides along and changes how fast the diver steers.
  double zrychlenie = 0.1;
  if (nesenyPoklad != nullptr) {
    vy += 0.01;
    nesenyPoklad->x = x;
    nesenyPoklad->y = y;
    scena->presunutyIny = true;
    nesenyPoklad->vx = 0;
    nesenyPoklad->vy = 0;
    zrychlenie = 0.1 / ((nesenyPoklad->stav + 1) * 0.3);
  }

  const uint32_t klavesy = scena->klavesy;
  const bool hore = (klavesy & kHore) != 0;
  const bool dole = (klavesy & kDole) != 0;
  const bool vlavo = (klavesy & kVlavo) != 0;
  const bool vpravo = (klavesy & kVpravo) != 0;

  // Each limit is tested before the step, so a speed can pass 1 by less than one step.
  if (vlavo && vx > -1) {
    vx -= zrychlenie;
    smer = false;
  }
  if (vpravo && vx < 1) {
    vx += zrychlenie;
    smer = true;
  }
  if (dole && vy < 1) vy += zrychlenie;
  if (hore && y > hladina && vy > -1) vy -= zrychlenie;  // no swimming up out of the water

  if (!vlavo && !vpravo && y > hladina) vx = vx * 0.99;
  if (!hore && !dole && y > hladina) vy = vy * 0.99;

  // Weapon change: at once on a press, then again after every further 20 ticks held.
  if ((klavesy & kCtrl) != 0) {
    if (pocitadloZbrane % 20 == 0) zbran = static_cast<uint8_t>(zbran + 1);
    zbran = static_cast<uint8_t>(zbran % 3);
    pocitadloZbrane += 1;
    stav &= bezZbrane;
    if (zbran == 2) pustiPoklad();  // no carrying with the harpoon in hand
  } else {
    pocitadloZbrane = 0;
  }

  if (y > scena->vyska) {
    y = scena->vyska - 1;
    vy = -vy / 2;
    vx = vx / 2;
  }
  if (x < -10) x = -9;
  if (x > scena->sirka + 10) x = scena->sirka + 9;

  if (y < hladina) {
    kyslik += 10;
    vy += 0.03;  // above the surface he falls back
  } else {
    kyslik -= 2;
  }
  if (kyslik > 2000) kyslik = 2000;
  if (kyslik < 0) {
    energia -= 1;
    kyslik = 0;
  }
  if (energia > 2000) energia = 2000;
  if (energia < 0) {
    energia = 0;
    scena->hracZomrel = true;
  }

  // One action per press of the action key.
  bool zdvihnutie = false;
  if ((klavesy & kFire) == 0) {
    akciaDrzana = false;
  } else if (!akciaDrzana) {
    akciaDrzana = true;
    zdvihnutie = zbran == 0 && nesenyPoklad == nullptr;
    pouziZbran(zbran);
  }

  kontakty(zrychlenie, zdvihnutie);

  x += vx;
  y += vy;

  oznamZmeny(bolNeviditelny, bolPodHladinou, bolKyslik);
}

void Thrac::oznamZmeny(bool bolNeviditelny, bool bolPodHladinou, int32_t bolKyslik) const {
  if (neviditelny != bolNeviditelny) {
    scena->oznam(neviditelny ? Udalost::Druh::neviditelnostZap : Udalost::Druh::neviditelnostVyp);
  }
  const bool podHladinou = y > hladina;
  if (podHladinou != bolPodHladinou) {
    scena->oznam(podHladinou ? Udalost::Druh::ponor : Udalost::Druh::vynorenie);
  }
  if (kyslik < maloKysliku && bolKyslik >= maloKysliku) {
    scena->oznam(Udalost::Druh::dochadzaKyslik, kyslik);
  }
}

void Thrac::kontakty(double zrychlenie, bool zdvihnutie) {
  Tzoznam zoznam = scena->objekty;  // a cursor of our own: the scene is walking the same list
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) {
    Tobjekt* o = u->objekt;
    switch (u->druh) {
      case druh::pyrana:
        // The bound is the sum of radii itself, not its square: a bite needs real contact.
        if (o->stav == 1 && vzdialenost2(x, y, o->x, o->y) <= o->polomer + 10) {
          pustiPoklad();
          energia -= 3;
          scena->oznam(Udalost::Druh::uhryznutie);
        }
        break;
      case druh::prekazka: {
        const int32_t r = o->polomer + 11;
        int32_t d = vzdialenost2(x, y, o->x, o->y);
        if (d <= r * r) {
          if (d < 10) d = 10;
          const double s = std::sqrt(static_cast<double>(d));
          const double nx = (x - o->x) / s;
          const double ny = (y - o->y) / s;
          x = o->x + (o->polomer + 12) * nx;
          y = o->y + (o->polomer + 12) * ny;
          vx = nx * zrychlenie / 2;
          vy = ny * zrychlenie / 2;
        }
        break;
      }
      case druh::lod:
        if (y < hladina && o->x - 37 < x && x < o->x + 37) energia += 1;
        break;
      case druh::poklad:
        if (zdvihnutie && vzdialenost2(x, y, o->x, o->y) < 900) {
          nesenyPoklad = static_cast<Tpoklad*>(o);
          stav = static_cast<uint8_t>(stav + nesie);
          scena->oznam(Udalost::Druh::zdvihnutiePokladu, o->stav);
          zdvihnutie = false;  // only the first treasure in list order
        }
        break;
      default:
        break;
    }
  }
}
