#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What happened in one tick, in the order it happened. The rules only report; the window, the
// sound, the high scores and the replays read the list after each tick and react.
struct Udalost {
  enum class Druh : uint8_t {
    novaHra,            // a game started at level 1
    zdvihnutiePokladu,  // hodnota: the treasure's value
    pusteniePokladu,    // hodnota: the treasure's value
    dorucenie,          // a treasure reached the boat; hodnota: its value
    hodHarpuny,
    zasahHarpuny,  // hodnota: the kind of object hit (druh::pyrana or druh::velkaRyba)
    uhryznutie,    // a piranha bit the diver
    zjedenieRyby,  // a big fish ate a small one
    neviditelnostZap,
    neviditelnostVyp,
    ponor,           // the diver went below the surface
    vynorenie,       // the diver came above the surface
    dochadzaKyslik,  // the oxygen fell below a quarter; hodnota: the oxygen left
    strataZivota,    // hodnota: lives left
    levelHotovy,     // hodnota: the level completed
    koniecHry,       // hodnota: the final level, hodnota2: the final score
  };
  Druh druh;
  int32_t hodnota = 0;
  int32_t hodnota2 = 0;

  bool operator==(const Udalost&) const = default;
};

using Udalosti = std::vector<Udalost>;

// The event's name as nauvik-sim prints it.
std::string_view menoUdalosti(Udalost::Druh druh);

// How many of hodnota, hodnota2 an event of this kind carries.
int pocetHodnot(Udalost::Druh druh);
