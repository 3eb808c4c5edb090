#pragma once

#include <cstddef>
#include <cstdint>

// Showing the 640 x 480 frame on a larger area: each pixel becomes an s x s block (nearest
// neighbour, never smoothed), the block centred with black around it. No Qt here: the window
// and the benchmarks share it.

// The largest whole scale at which a sirka x vyska frame fits in an area of plochaSirka x
// plochaVyska pixels; at least 1 (a smaller area shows the frame's top-left part).
int najvacsiaMierka(int plochaSirka, int plochaVyska, int sirka, int vyska);

// Writes the frame zdroj (sirka x vyska pixels, riadokZdroja pixels from one row to the next)
// as s x s blocks to ciel (riadokCiela pixels from row to row), which must hold
// sirka * s x vyska * s pixels.
void zvacsi(const uint32_t* zdroj, int sirka, int vyska, std::ptrdiff_t riadokZdroja,
            uint32_t* ciel, std::ptrdiff_t riadokCiela, int s);
