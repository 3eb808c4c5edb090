#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Tzaznam;

// Whether a replay, played again, gives the game it records.
struct VysledokKontroly {
  bool zhoda = false;
  // Recorded with another version of the rules: not played at all, since its game may rightly
  // differ from what these rules make of it.
  bool inePravidla = false;
  int64_t tik = 0;     // the last tick played: the recorded end, or where the game went apart
  std::string sprava;  // one line saying which
  bool prerusena = false;  // stopped by pokracovat before it could say either
};

// Asked every kontrolaPokracovania ticks with the tick reached; false stops the check there. A
// server proving strangers' replays bounds each one's time with it.
using PokracovatKontrolu = std::function<bool(int64_t tik)>;
inline constexpr int64_t kontrolaPokracovania = 1024;

// Plays the replay with no display and compares every recorded state and its end.
VysledokKontroly skontrolujZaznam(const Tzaznam& zaznam, const PokracovatKontrolu& pokracovat = {});
