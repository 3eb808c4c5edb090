#include "objects/susedia_pyrany.h"

#include <bit>
#include <cstdlib>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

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
namespace {

// Room for whole vectors of four; the places past n hold zeros and their bits are dropped.
constexpr int32_t miesto = 24;
static_assert(miesto > maxSusedov && miesto % 4 == 0);

// Bit j: neighbours i and j are closer than 20 pixels (squared distance below 400). Every
// coordinate is below 16384 in size, so differences fit 16 bits and their squares summed fit 32.
// Asked once for each neighbour, as its group is found: a neighbour never reached needs none.
inline uint32_t susedne(const int16_t (&xy)[2 * miesto], int32_t i) {
#if defined(__x86_64__) && defined(__SSE2__)
  const __m128i hranica = _mm_set1_epi32(400);
  const __m128i ja =
      _mm_set1_epi32(static_cast<int32_t>(static_cast<uint16_t>(xy[2 * i])) |
                     static_cast<int32_t>(static_cast<uint16_t>(xy[2 * i + 1]) << 16));
  uint32_t bity = 0;
  for (int32_t j = 0; j < miesto; j += 4) {
    const __m128i oni = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&xy[2 * j]));
    const __m128i rozdiel = _mm_sub_epi16(ja, oni);
    const __m128i stvorec = _mm_madd_epi16(rozdiel, rozdiel);  // dx * dx + dy * dy
    const int tesne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(stvorec, hranica)));
    bity |= static_cast<uint32_t>(tesne) << j;
  }
  return bity;
#else
  uint32_t bity = 0;
  for (int32_t j = 0; j < miesto; ++j) {
    const int32_t a = xy[2 * i] - xy[2 * j];
    const int32_t b = xy[2 * i + 1] - xy[2 * j + 1];
    bity |= static_cast<uint32_t>(a * a + b * b < 400) << j;
  }
  return bity;
#endif
}

// std::popcount is a library call on a processor without the instruction, which the build may
// not assume; this is a few instructions inline.
inline int pocetBitov(uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
}

}  // namespace

int32_t najdiCiel(Tsused* s, int32_t n) {
  int16_t xy[2 * miesto] = {};
  bool blizko = true;
  for (int32_t i = 1; i <= n; ++i) {
    blizko &= std::abs(int64_t{s[i].x}) < 16384 && std::abs(int64_t{s[i].y}) < 16384;
    xy[2 * i] = static_cast<int16_t>(s[i].x);
    xy[2 * i + 1] = static_cast<int16_t>(s[i].y);
  }
  if (!blizko) return najdiCielPoParoch(s, n);

  const uint32_t platne = ((uint32_t{1} << n) - 1) << 1;
  uint32_t zvysne = platne;  // not yet in a group found
  int32_t ciel = 1;
  int najviac = 0;
  while (zvysne != 0) {
    const int32_t prvy = std::countr_zero(zvysne);
    uint32_t skupina = uint32_t{1} << prvy;
    for (uint32_t nova = skupina, pridane = skupina; pridane != 0; pridane = nova & ~skupina) {
      skupina |= nova;
      nova = 0;
      for (uint32_t b = pridane; b != 0; b &= b - 1)
        nova |= susedne(xy, std::countr_zero(b)) & platne;
    }
    zvysne &= ~skupina;
    const int pocet = pocetBitov(skupina);
    if (pocet > najviac) {
      najviac = pocet;
      ciel = prvy;
    }
    // The groups still to find are no bigger than what is left: none can have more.
    if (najviac >= pocetBitov(zvysne)) break;
  }
  return ciel;
}
