#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Showing the 640 x 480 frame on a larger area: each pixel becomes an s x s block (nearest
// neighbour, never smoothed), the block centred with black around it. No Qt here: the window
// and the benchmarks share it.

// The largest whole scale at which a sirka x vyska frame fits in an area of plochaSirka x
// plochaVyska pixels; at least 1 (a smaller area shows the frame's top-left part).
int najvacsiaMierka(int plochaSirka, int plochaVyska, int sirka, int vyska);

// A rectangle of pixels: columns x .. x + sirka - 1, rows y .. y + vyska - 1.
struct Tplocha2D {
  int x = 0, y = 0, sirka = 0, vyska = 0;
};

// Writes the part obdlznik of the enlarged frame (in pixels of the enlarged frame, within
// sirka * s x vyska * s) to ciel, which points at the enlarged frame's top-left pixel and has
// riadokCiela pixels from row to row. The frame zdroj is sirka x vyska pixels, riadokZdroja
// pixels from row to row. Nothing outside obdlznik is written.
void zvacsi(const uint32_t* zdroj, int sirka, int vyska, std::ptrdiff_t riadokZdroja, int s,
            uint32_t* ciel, std::ptrdiff_t riadokCiela, Tplocha2D obdlznik);

// The whole frame.
inline void zvacsi(const uint32_t* zdroj, int sirka, int vyska, std::ptrdiff_t riadokZdroja,
                   uint32_t* ciel, std::ptrdiff_t riadokCiela, int s) {
  zvacsi(zdroj, sirka, vyska, riadokZdroja, s, ciel, riadokCiela, {0, 0, sirka * s, vyska * s});
}

// Where the frame nova differs from the frame stara (both sirka x vyska, riadok pixels from
// row to row): per band of pasmo rows, the columns from the first to the last changed pixel.
// Copies the changed rows into stara, so it holds nova afterwards.
std::vector<Tplocha2D> zmeny(const uint32_t* nova, uint32_t* stara, int sirka, int vyska,
                             std::ptrdiff_t riadok, int pasmo);
