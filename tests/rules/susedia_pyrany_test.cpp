#include "objects/susedia_pyrany.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Tables of neighbours as the walk records them, from tight schools (chains of joins, ties
// between groups of the same size) to scattered ones and coordinates far out, where the
// pair-by-pair answer must still come out.
TEST(SusediaPyranyTest, GroupsBySetsOfBitsGiveThePairByPairTarget) {
  std::mt19937 nahoda(20261216);
  struct Rozptyl {
    int32_t stred;
    int32_t siroko;
  };
  const Rozptyl rozptyly[] = {{300, 15}, {300, 40}, {300, 120}, {16000, 30}, {-40000, 60},
                              {2000000000, 40}};
  for (const Rozptyl& r : rozptyly) {
    std::uniform_int_distribution<int32_t> bod(-r.siroko, r.siroko);
    for (int pokus = 0; pokus < 4000; ++pokus) {
      const int32_t n = 1 + pokus % maxSusedov;
      Tsused a[maxSusedov + 1];
      for (int32_t i = 1; i <= n; ++i) a[i] = {r.stred + bod(nahoda), r.stred + bod(nahoda), i, 1};
      Tsused b[maxSusedov + 1];
      std::copy(a, a + n + 1, b);
      ASSERT_EQ(najdiCiel(a, n), najdiCielPoParoch(b, n))
          << "around " << r.stred << " +-" << r.siroko << ", table " << pokus;
    }
  }
}

}  // namespace
