#include "scene/scena.h"

#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/lod.h"
#include "objects/nahoda.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"

thread_local constinit Tscena* scena = nullptr;

TaktivnaScena::TaktivnaScena(Tscena& s) : scena_(s), predosla_(::scena), vnorena_(::scena == &s) {
  if (vnorena_) return;
  predosleSemienko_ = semienko();
  ::scena = &s;
  nastavSemienko(s.semienko_);
}

TaktivnaScena::~TaktivnaScena() {
  if (vnorena_) return;
  scena_.semienko_ = semienko();
  nastavSemienko(predosleSemienko_);
  ::scena = predosla_;
}

Tscena::Tscena(int32_t sirka_, int32_t vyska_)
    : sirka(sirka_), vyska(vyska_), mriezka(sirka_, vyska_), semienko_(semienko()) {
  objekty.init(&mriezka);
  naZmazanie.init();
}

Tscena::~Tscena() {
  naZmazanie.vyprazdni(false);
  naZmazanie.znic();
  objekty.vyprazdni(true);
  objekty.znic();
  if (scena == this) scena = nullptr;
}

namespace {

// A fish at a random place with a small random velocity: four draws, in this order.
template <typename Ryba>
Ryba* novaRyba(int32_t sirka, int32_t vyska) {
  const int32_t x = nahoda(sirka);
  const int32_t y = nahoda(vyska);
  const int32_t a = nahoda(10);
  const int32_t b = nahoda(10);
  return new Ryba(x, y, a / 20.0, b / 20.0);
}

// Kinds whose move changes no other object's position. The diver carries his treasure, a big
// fish sends its prey back, a harpoon the fish it hits: after their moves every entry is put
// back in its cell when they say they have moved another (presunutyIny), and always after the
// move of a kind not listed here.
bool hybeLenSebou(uint8_t d) {
  return d == druh::pyrana || d == druh::malaRyba || d == druh::poklad || d == druh::prekazka ||
         d == druh::lod;
}

bool hybeAjInymi(uint8_t d) {
  return d == druh::hrac || d == druh::velkaRyba || d == druh::harpuna;
}

}  // namespace

uint32_t Tscena::semienkoGeneratora() const {
  return ::scena == this ? semienko() : semienko_;
}

void Tscena::nastavSemienkoGeneratora(uint32_t hodnota) {
  if (::scena == this) nastavSemienko(hodnota);
  semienko_ = hodnota;
}

void Tscena::zacniTik() {
  udalosti_.clear();
  tikOtvoreny_ = true;
}

void Tscena::oznam(Udalost::Druh druh, int32_t hodnota, int32_t hodnota2) {
  udalosti_.push_back({druh, hodnota, hodnota2});
}

void Tscena::novaHra() {
  novyLevel(1);
  oznam(Udalost::Druh::novaHra);
}

void Tscena::novyLevel(int32_t n) {
  TaktivnaScena aktivna(*this);
  level = n;
  if (n > 0) {
    hraBezi = true;
  } else {
    hraBezi = false;
    skore = 0;
    zivoty = 3;
  }
  objekty.vyprazdni(true);
  hrac = nullptr;

  for (int i = 0; i < 50; ++i) {
    const int32_t x = nahoda(sirka);
    const int32_t r = nahoda(vyska - hladina - 20);
    const int32_t p = nahoda(20);
    objekty.pridaj(new Tprekazka(x, r + hladina + 20, p), druh::prekazka);
  }
  objekty.pridaj(new Tlod(), druh::lod);
  for (int i = 0; i < 10; ++i) objekty.pridaj(novaRyba<Tryba2>(sirka, vyska), druh::malaRyba);
  for (int i = 0; i < 2 * n; ++i) objekty.pridaj(novaRyba<Tryba1>(sirka, vyska), druh::pyrana);
  for (int i = 0; i < 3; ++i) objekty.pridaj(novaRyba<Tryba3>(sirka, vyska), druh::velkaRyba);

  zostavaPokladov = n;
  for (int i = 0; i < n; ++i) {
    const int32_t y = nahoda(vyska);
    const int32_t v = nahoda(10);
    const int32_t x = nahoda(sirka);
    objekty.pridaj(new Tpoklad(x, y, v), druh::poklad);
  }

  hrac = new Thrac(sirka / 2, hladina, 0, 0);
  objekty.pridaj(hrac, druh::hrac);
}

void Tscena::krok() {
  TaktivnaScena aktivna(*this);
  if (!tikOtvoreny_) udalosti_.clear();
  tikOtvoreny_ = false;

  if (hracZomrel) {
    zivoty = zivoty - 1;
    hracZomrel = false;
    oznam(Udalost::Druh::strataZivota, zivoty);
    if (zivoty == 0) {
      oznam(Udalost::Druh::koniecHry, level, skore);
      novyLevel(0);  // game over: back to the demonstration
    } else {
      novyLevel(level);
    }
  }
  if (hraBezi && zostavaPokladov <= 0) levelHotovy = true;
  if (levelHotovy) {
    levelHotovy = false;
    oznam(Udalost::Druh::levelHotovy, level);
    level = level + 1;
    novyLevel(level);
  }
  if (!hraBezi) {
    // The demonstration parks the diver above the playfield, out of sight.
    hrac->x = sirka / 2;
    hrac->y = -100;
  }

  // The grid must hold every position whenever an object asks it, from the first move on:
  // positions may also have been set between ticks.
  mriezka.zapnuta = pouziMriezku;
  if (pouziMriezku) mriezka.obnovVsetky(objekty.hlava);
  objekty.naZaciatok();
  for (Tuzol* u = objekty.dalsi(); u != nullptr; u = objekty.dalsi()) {
    if (u->druh == druh::hrac && !hraBezi) continue;
    presunutyIny = false;
    u->objekt->pohyb();
    if (!pouziMriezku) continue;
    if (hybeLenSebou(u->druh) || (hybeAjInymi(u->druh) && !presunutyIny)) {
      mriezka.obnov(u);
    } else {
      mriezka.obnovVsetky(objekty.hlava);
    }
  }
  mriezka.zapnuta = false;

  naZmazanie.naZaciatok();
  for (Tuzol* u = naZmazanie.dalsi(); u != nullptr; u = naZmazanie.dalsi()) {
    objekty.odober(u->objekt);
  }
  naZmazanie.vyprazdni(false);
}
