/*
 * Keeps the held keys twice: a live set updated as keys and controllers report, and a snapshot
 * that poll() takes and rebuilds the input states from. Readers see the snapshot, so a key pressed
 * and released between two polls goes unnoticed.
 */
#include "platform/klavesnica.h"

#include "session/virtualne_kody.h"

Tklavesnica::Tklavesnica() {
  nastavKlavesy(TklavesyHraca::predvolene());
  priradenia_[tlacidlo1 + 1] = {vk::pismenoX, vk::enter, 0};
  priradenia_[tlacidlo1 + 8] = {vk::f2, 0, 0};
}

void Tklavesnica::nastavKlavesy(const TklavesyHraca& klavesy) {
  priradenia_[hore] = klavesy[AkciaHraca::hore];
  priradenia_[dole] = klavesy[AkciaHraca::dole];
  priradenia_[vlavo] = klavesy[AkciaHraca::vlavo];
  priradenia_[vpravo] = klavesy[AkciaHraca::vpravo];
  priradenia_[tlacidlo1] = klavesy[AkciaHraca::zbran];
  klavesy_ = klavesy;
}

uint32_t Tklavesnica::klavesyTiku() const {
  return bityKlaves(klavesy_, precitane_) | precitaneOvladace_;
}

void Tklavesnica::klavesa(uint8_t kod, bool stlacena) {
  // Code 0 marks an empty binding slot, so it is never recorded as down.
  if (kod != 0) dole_[kod] = stlacena;
}

void Tklavesnica::uvolniVsetky() {
  dole_.reset();
}

void Tklavesnica::nastavAktivna(bool aktivna) {
  aktivna_ = aktivna;
}

void Tklavesnica::poll() {
  if (aktivna_) {
    precitane_ = dole_;
    precitaneOvladace_ = ovladace_;
  } else {
    // Only the snapshot is cleared: a key still down in dole_ counts again at the next active
    // poll.
    precitane_.reset();
    precitaneOvladace_ = 0;
  }
  for (int i = 0; i < pocetStavov; ++i) {
    bool zapnuty = false;
    for (uint8_t kod : priradenia_[i]) zapnuty = zapnuty || (kod != 0 && precitane_[kod]);
    stavy_[i] = zapnuty;
  }
}
