#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "session/klavesy_hraca.h"

// The keyboard as the diver sees it: 36 input states (four directions, then buttons 1 to 32),
// each bound to up to three keys, rebuilt from the keys at every poll. Keys are Windows-style
// virtual-key codes (1 to 255) so that bindings read the same everywhere. Whoever owns the real
// keys feeds it: the game window from key events. Each tick the window polls it and hands the
// diver's keys to the tick as klavesyTiku().
class Tklavesnica {
 public:
  enum Stav : int { hore = 0, dole = 1, vlavo = 2, vpravo = 3, tlacidlo1 = 4, pocetStavov = 36 };

  Tklavesnica();

  // The player's keys for the four directions, the action key (button 1) and the weapon change
  // (the game's own: those of TklavesyHraca::predvolene()).
  void nastavKlavesy(const TklavesyHraca& klavesy);

  // The owner of the keys reports a key going down or up.
  void klavesa(uint8_t kod, bool stlacena);
  // The tick's keys (bits of Klavesa) the game controllers hold now; read at the polls as the
  // keys are, so not while the window is inactive.
  void ovladace(uint32_t bity) { ovladace_ = bity; }
  void uvolniVsetky();
  // While not active (the game window is not in front) every poll reads all keys released.
  void nastavAktivna(bool aktivna);

  // Reads the keys and rebuilds the input states from the bindings.
  void poll();

  bool stav(int index) const { return stavy_[index]; }
  // The key was down at the last poll.
  bool jeDole(uint8_t kod) const { return precitane_[kod]; }
  // The keys the diver reads, as read at the last poll (bits of Klavesa).
  uint32_t klavesyTiku() const;

 private:
  std::array<std::array<uint8_t, 3>, pocetStavov> priradenia_{};
  TklavesyHraca klavesy_;
  std::bitset<256> dole_;       // keys down now, as reported
  std::bitset<256> precitane_;  // keys down at the last poll
  std::bitset<pocetStavov> stavy_;
  uint32_t ovladace_ = 0;
  uint32_t precitaneOvladace_ = 0;
  bool aktivna_ = true;
};
