// The frame's whole-number enlargement: every pixel an exact s x s block, nothing else written.

#include "platform/zvacsenie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Zvacsenie, the_largest_whole_scale_that_fits_is_at_least_1) {
  EXPECT_EQ(najvacsiaMierka(640, 480, 640, 480), 1);
  EXPECT_EQ(najvacsiaMierka(1279, 960, 640, 480), 1);
  EXPECT_EQ(najvacsiaMierka(1280, 960, 640, 480), 2);
  EXPECT_EQ(najvacsiaMierka(1920, 1080, 640, 480), 2);
  EXPECT_EQ(najvacsiaMierka(3840, 2160, 640, 480), 4);
  EXPECT_EQ(najvacsiaMierka(100, 100, 640, 480), 1);
  EXPECT_EQ(najvacsiaMierka(100, 100, 0, 0), 1);
}

TEST(Zvacsenie, every_pixel_becomes_an_exact_block_and_the_rest_of_the_target_is_untouched) {
  // An odd-sized frame with a row stride larger than its width, into a target with a margin.
  const int sirka = 7, vyska = 5, riadokZdroja = 9;
  std::vector<uint32_t> zdroj(riadokZdroja * vyska);
  for (size_t i = 0; i < zdroj.size(); ++i) zdroj[i] = 0x10000u * static_cast<uint32_t>(i) + 7;
  for (int s : {1, 2, 3, 4, 5}) {
    const int riadokCiela = sirka * s + 3;
    const uint32_t nedotknute = 0xDEADBEEF;
    std::vector<uint32_t> ciel(riadokCiela * (vyska * s + 1), nedotknute);
    zvacsi(zdroj.data(), sirka, vyska, riadokZdroja, ciel.data(), riadokCiela, s);
    for (int y = 0; y < vyska * s + 1; ++y)
      for (int x = 0; x < riadokCiela; ++x) {
        const uint32_t ma =
            (x < sirka * s && y < vyska * s) ? zdroj[(y / s) * riadokZdroja + x / s] : nedotknute;
        ASSERT_EQ(ciel[y * riadokCiela + x], ma) << "s=" << s << " at " << x << "," << y;
      }
  }
}

}  // namespace
