/*
 * Collects key presses and releases as they come and turns them into button states when poll()
 * runs. Changes reach stavy_ only at the next poll().
 */
#include "objects/klavesnica.h"

Tklavesnica::Tklavesnica() {
  priradenia_[hore] = {0x4B, 0x26, 0x68};       // K, Up, keypad 8
  priradenia_[dole] = {0x4A, 0x28, 0x62};       // J, Down, keypad 2
  priradenia_[vlavo] = {0x48, 0x25, 0x64};      // H, Left, keypad 4
  priradenia_[vpravo] = {0x4C, 0x27, 0x66};     // L, Right, keypad 6
  priradenia_[tlacidlo1] = {0x5A, 0x20, 0};     // Z, Space
  priradenia_[tlacidlo1 + 1] = {0x58, 0x0D, 0}; // X, Enter
  priradenia_[tlacidlo1 + 8] = {0x71, 0, 0};    // F2
}

void Tklavesnica::klavesa(uint8_t kod, bool stlacena) {
  // Code 0 marks an empty slot in the assignments, so it is never recorded as a key.
  if (kod != 0) dole_[kod] = stlacena;
}

void Tklavesnica::uvolniVsetky() { dole_.reset(); }

void Tklavesnica::nastavAktivna(bool aktivna) { aktivna_ = aktivna; }

void Tklavesnica::poll() {
  if (aktivna_) {
    precitane_ = dole_;
  } else {
    // dole_ is left alone, so a key still held counts again after reactivation.
    precitane_.reset();
  }
  for (int i = 0; i < pocetStavov; ++i) {
    bool zapnuty = false;
    for (uint8_t kod : priradenia_[i]) zapnuty = zapnuty || (kod != 0 && precitane_[kod]);
    stavy_[i] = zapnuty;
  }
}
