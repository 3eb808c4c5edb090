#include "objects/susedia_pyrany.h"

#include <bit>
#include <cstdlib>

#include "objects/geometria.h"

int32_t najdiCielPoParoch(Tsused* s, int32_t n) {
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      // Whole pixels a side 20 apart or more are 400 apart squared, unless so far apart that
      // the rounded square no longer fits: only then is the distance needed to tell.
      const int64_t a = std::abs(int64_t{s[i].x} - s[j].x);
      const int64_t b = std::abs(int64_t{s[i].y} - s[j].y);
      if ((a >= 20 || b >= 20) && a < 32768 && b < 32768) continue;
      if (vzdialenost2(s[i].x, s[i].y, s[j].x, s[j].y) >= 400) continue;
      const int32_t nova = s[i].skupina;
      const int32_t stara = s[j].skupina;  // taken before entry j itself is relabelled
      if (nova == stara) continue;
      for (int32_t k = 1; k <= n; ++k) {
        if (s[k].skupina != stara) continue;
        s[k].skupina = nova;
        s[nova].pocet += 1;
        s[stara].pocet -= 1;
      }
    }
  }
  int32_t ciel = 1;
  for (int32_t k = 1; k <= n; ++k) {
    if (s[s[k].skupina].pocet > s[s[ciel].skupina].pocet) ciel = k;
  }
  return ciel;
}

// The same answer: the groups are the connected sets of the "closer than 20" pairs, so they
// can be found as sets of bits, and the first neighbour of a biggest group is the lowest
// member of the first such group in order. Where whole pixels a side stay below 16384, the
// squared distance is exact in 32 bits; anything farther out goes pair by pair.
int32_t najdiCiel(Tsused* s, int32_t n) {
  int32_t x[maxSusedov + 1];
  int32_t y[maxSusedov + 1];
  bool blizko = true;
  for (int32_t i = 1; i <= n; ++i) {
    x[i] = s[i].x;
    y[i] = s[i].y;
    blizko &= std::abs(int64_t{x[i]}) < 16384 && std::abs(int64_t{y[i]}) < 16384;
  }
  if (!blizko) return najdiCielPoParoch(s, n);

  uint32_t susedne[maxSusedov + 1];  // bit j: neighbour j is closer than 20 pixels
  for (int32_t i = 1; i <= n; ++i) {
    uint32_t bity = 0;
    for (int32_t j = 1; j <= n; ++j) {
      const int32_t a = x[i] - x[j];
      const int32_t b = y[i] - y[j];
      bity |= static_cast<uint32_t>(a * a + b * b < 400) << j;
    }
    susedne[i] = bity;
  }
  uint32_t zvysne = ((uint32_t{1} << n) - 1) << 1;  // not yet in a group found
  int32_t ciel = 1;
  int najviac = 0;
  while (zvysne != 0) {
    const int32_t prvy = std::countr_zero(zvysne);
    uint32_t skupina = uint32_t{1} << prvy;
    for (uint32_t nova = skupina, pridane = skupina; pridane != 0; pridane = nova & ~skupina) {
      skupina |= nova;
      nova = 0;
      for (uint32_t b = pridane; b != 0; b &= b - 1) nova |= susedne[std::countr_zero(b)];
    }
    zvysne &= ~skupina;
    const int pocet = std::popcount(skupina);
    if (pocet > najviac) {
      najviac = pocet;
      ciel = prvy;
    }
  }
  return ciel;
}

