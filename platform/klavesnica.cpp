#include "platform/klavesnica.h"

#include "objects/klavesy.h"
#include "platform/virtualne_kody.h"

Tklavesnica::Tklavesnica() {
  priradenia_[hore] = {vk::pismenoK, vk::hore, vk::numericka0 + 8};
  priradenia_[dole] = {vk::pismenoJ, vk::dole, vk::numericka0 + 2};
  priradenia_[vlavo] = {vk::pismenoH, vk::vlavo, vk::numericka0 + 4};
  priradenia_[vpravo] = {vk::pismenoL, vk::vpravo, vk::numericka0 + 6};
  priradenia_[tlacidlo1] = {vk::pismenoZ, vk::medzera, 0};
  priradenia_[tlacidlo1 + 1] = {vk::pismenoX, vk::enter, 0};
  priradenia_[tlacidlo1 + 8] = {vk::f2, 0, 0};
}

uint32_t Tklavesnica::klavesyTiku() const {
  uint32_t k = 0;
  if (stavy_[hore]) k |= kHore;
  if (stavy_[dole]) k |= kDole;
  if (stavy_[vlavo]) k |= kVlavo;
  if (stavy_[vpravo]) k |= kVpravo;
  if (stavy_[tlacidlo1]) k |= kFire;
  if (precitane_[vk::ctrl]) k |= kCtrl;  // read by its code, not through a binding
  return k;
}

void Tklavesnica::klavesa(uint8_t kod, bool stlacena) {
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
  } else {
    precitane_.reset();
  }
  for (int i = 0; i < pocetStavov; ++i) {
    bool zapnuty = false;
    for (uint8_t kod : priradenia_[i]) zapnuty = zapnuty || (kod != 0 && precitane_[kod]);
    stavy_[i] = zapnuty;
  }
}
