#pragma once

#include <cstdint>
#include <vector>

#include "replay/prikaz.h"

class Tscena;

// Everything that enters one tick: the keys the diver reads and the commands given since the
// last tick (a new game, a level, a setting), applied in order just before it. The window, a
// script, a replay and the tests all move the game only through this value.
struct TvstupTiku {
  uint32_t klavesy = 0;         // bits of Klavesa
  std::vector<Prikaz> prikazy;  // never of kind klavesy

  bool operator==(const TvstupTiku&) const = default;
};

// Applies one command to the scene at once.
void pouziPrikaz(Tscena& s, const Prikaz& prikaz);

// One tick: the commands, the keys, then krok. The tick's events are in s.udalosti() after.
void odohrajTik(Tscena& s, const TvstupTiku& vstup);
