#pragma once

// The game's constants. The settings the menu changes belong to the scene (Tscena::obtiaznost,
// Tscena::prekazkySkryvaju).

#include <array>

// The row of the water surface, in pixels from the top edge.
constexpr int hladina = 100;

// How far a piranha looks ahead for company and a big fish around for prey, in pixels: the
// grid is asked for this reach and the distance test takes its square, so the two never part.
constexpr int dosahSpolocnosti = 100;
constexpr int dosahKoristi = 50;

// Chasing speed of piranhas and hunting big fish, indexed by obtiaznost (1 to 3).
constexpr std::array<double, 4> koefObtiaznosti = {0.0, 1.0, 1.2, 1.6};
