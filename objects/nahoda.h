#pragma once

#include <cstdint>

// The program's only source of chance: a linear congruential generator that starts from
// seed 0 at every run, so the same keys give the same game.
// Returns a number in 0 .. n-1 (0 when n is 0); every call advances the seed.
int32_t nahoda(int32_t n);

// The seed, for tests and tools that need a known starting point.
uint32_t semienko();
void nastavSemienko(uint32_t hodnota);
