#pragma once

#include <cstdint>
#include <string>

#include "replay/zaznam.h"

// Games for the server's tests and its load test.

// The golden played game (tests/golden/hra.replay) played on to its game over: after its last
// key the diver floats until his lives are gone (tick 12589, level 2, score 2).
std::string hraDoKonca();
// The golden played game itself: it ends by quitting at tick 5000.
std::string hraPrerusena();

// A whole game from its start to its game over, as the recorder writes it: from the seed, the
// diver swims at the nearest piranha, so it mostly ends in 3,000 to 6,000 ticks with score 0;
// from tick 8,000 on he dives and stays down until his air is gone.
Tzaznam zahrajHru(uint32_t semienko, int32_t obtiaznost = 2);
// One such game, of 5,788 ticks.
std::string hraSkore0();
