#pragma once

#include <cstdint>
#include <string>

struct Tzaznam;

// Whether a replay, played again, gives the game it records.
struct VysledokKontroly {
  bool zhoda = false;
  int64_t tik = 0;     // the last tick played: the recorded end, or where the game went apart
  std::string sprava;  // one line saying which
};

// Plays the replay with no display and compares every recorded state and its end.
VysledokKontroly skontrolujZaznam(const Tzaznam& zaznam);
