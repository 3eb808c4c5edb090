#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "session/klavesy_hraca.h"

// A game controller's buttons and what each does. SDL's game controllers (the desktop) and the
// Gamepad API's standard mapping (the page) name the same physical buttons, by their place on
// the pad (A the lower of the four on the right, B the right one, X the left one), so one table
// serves both: the d-pad and the left stick move the diver, A uses the weapon, B and X change
// it, Start pauses and Back starts a new game.
struct TlacidloOvladaca {
  const char* meno;  // as the help text names it; the d-pad's four share one name
  int sdl;           // SDL_GameControllerButton
  int standard;      // the button's index in the Gamepad API's standard mapping
  AkciaHraca akcia;
};

inline constexpr std::array<TlacidloOvladaca, 9> tlacidlaOvladaca = {{
    {"A", 0, 0, AkciaHraca::zbran},
    {"B", 1, 1, AkciaHraca::zmenaZbrane},
    {"X", 2, 2, AkciaHraca::zmenaZbrane},
    {"START", 6, 9, AkciaHraca::pauza},
    {"BACK", 4, 8, AkciaHraca::novaHra},
    {"smerovy kriz", 11, 12, AkciaHraca::hore},
    {"smerovy kriz", 12, 13, AkciaHraca::dole},
    {"smerovy kriz", 13, 14, AkciaHraca::vlavo},
    {"smerovy kriz", 14, 15, AkciaHraca::vpravo},
}};
inline constexpr int pocetTlacidielOvladaca = static_cast<int>(tlacidlaOvladaca.size());

// The left stick counts as pushed past this part of its travel, about a third (SDL's 12000 of
// 32767).
inline constexpr double prahPacky = 12000.0 / 32767.0;

// One controller as read: its buttons down, by their place in tlacidlaOvladaca, and its left
// stick from -1 (left, up) to 1 (right, down).
struct StavOvladaca {
  std::bitset<pocetTlacidielOvladaca> tlacidla;
  double x = 0;
  double y = 0;
};

// The actions one controller holds.
std::bitset<pocetAkcii> akcieOvladaca(const StavOvladaca& ovladac);

// Reads the controllers each frame: the tick's keys they hold, and the commands (pause, new
// game) whose buttons went down since the last reading, once a press.
class TcitacOvladacov {
 public:
  struct Citanie {
    uint32_t bity = 0;
    std::vector<AkciaHraca> stlacene;
  };
  Citanie citaj(const std::vector<StavOvladaca>& ovladace);

 private:
  std::bitset<pocetAkcii> drzane_;
};
