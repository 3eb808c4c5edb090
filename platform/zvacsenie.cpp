/*
 * Finds the largest whole scale at which a frame fits an area, and enlarges the frame by such a
 * scale row by row, each source row widened once and then copied down.
 */
#include "platform/zvacsenie.h"

#include <algorithm>
#include <cstring>

int najvacsiaMierka(int plochaSirka, int plochaVyska, int sirka, int vyska) {
  if (sirka <= 0 || vyska <= 0) return 1;
  // Whole divisions, the tighter side deciding: 640 x 480 in 1920 x 1080 gives min(3, 2) = 2. An
  // area smaller than the frame gives 0, raised to 1.
  return std::max(1, std::min(plochaSirka / sirka, plochaVyska / vyska));
}

namespace {

// One row widened, with the scale known at compile time so the inner loop unrolls.
template <int S>
void rozsirRiadok(const uint32_t* z, int sirka, uint32_t* c) {
  for (int x = 0; x < sirka; ++x) {
    const uint32_t p = z[x];
    for (int k = 0; k < S; ++k) *c++ = p;
  }
}

void rozsirRiadok(const uint32_t* z, int sirka, uint32_t* c, int s) {
  switch (s) {
    case 2:
      return rozsirRiadok<2>(z, sirka, c);
    case 3:
      return rozsirRiadok<3>(z, sirka, c);
    case 4:
      return rozsirRiadok<4>(z, sirka, c);
    default:
      for (int x = 0; x < sirka; ++x) std::fill_n(c + static_cast<std::ptrdiff_t>(x) * s, s, z[x]);
  }
}

}  // namespace

void zvacsi(const uint32_t* zdroj, int sirka, int vyska, std::ptrdiff_t riadokZdroja,
            uint32_t* ciel, std::ptrdiff_t riadokCiela, int s) {
  const std::size_t bajtovRiadku = static_cast<std::size_t>(sirka) * s * sizeof(uint32_t);
  for (int y = 0; y < vyska; ++y) {
    // Both row strides count pixels, not bytes. Source row y begins at target row y * s: with s =
    // 3, row 2 fills target rows 6 to 8.
    uint32_t* prvy = ciel + static_cast<std::ptrdiff_t>(y) * s * riadokCiela;
    if (s == 1) {
      std::memcpy(prvy, zdroj + y * riadokZdroja, bajtovRiadku);
      continue;
    }
    rozsirRiadok(zdroj + y * riadokZdroja, sirka, prvy, s);
    // The block's other rows are copies of its first.
    for (int k = 1; k < s; ++k) std::memcpy(prvy + k * riadokCiela, prvy, bajtovRiadku);
  }
}
