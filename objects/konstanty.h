#pragma once

// The game's constants and the settings the menu changes. The settings, like the scene at work
// and the generator, belong to a thread: a replay can be checked beside the running game.

#include <array>

// The row of the water surface, in pixels from the top edge.
constexpr int hladina = 100;

// Chasing speed of piranhas and hunting big fish, indexed by obtiaznost (1 to 3).
constexpr std::array<double, 4> koefObtiaznosti = {0.0, 1.0, 1.2, 1.6};

// 1 easy, 2 normal, 3 hard.
extern thread_local constinit int obtiaznost;

// Rocks hide the fish (and harpoons) the diver cannot see.
extern thread_local constinit bool prekazkySkryvaju;

// Puts the settings back to what every start begins with.
void nastavPredvolby();
