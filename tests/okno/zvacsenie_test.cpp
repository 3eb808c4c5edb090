// The frame's whole-number enlargement: every pixel an exact s x s block, nothing else written.

#include "okno/zvacsenie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Zvacsenie, the_largest_whole_scale_that_fits_is_at_least_1) {
  EXPECT_EQ(najvacsiaMierka(640, 480, 640, 480), 1);
  // Both sides must fit: 1279 is one column short of scale 2, and 1920 x 1080 would take 3 across
  // but only 2 down, so it gets 2.
  EXPECT_EQ(najvacsiaMierka(1279, 960, 640, 480), 1);
  EXPECT_EQ(najvacsiaMierka(1280, 960, 640, 480), 2);
  EXPECT_EQ(najvacsiaMierka(1920, 1080, 640, 480), 2);
  EXPECT_EQ(najvacsiaMierka(3840, 2160, 640, 480), 4);
  // A space smaller than the frame still gives 1, and so does a frame of size zero, which must not
  // lead to a division by zero.
  EXPECT_EQ(najvacsiaMierka(100, 100, 640, 480), 1);
  EXPECT_EQ(najvacsiaMierka(100, 100, 0, 0), 1);
}

TEST(Zvacsenie, every_pixel_becomes_an_exact_block_and_the_rest_of_the_target_is_untouched) {
  // An odd-sized frame with a row stride larger than its width, into a target with a margin.
  const int sirka = 7, vyska = 5, riadokZdroja = 9;
  std::vector<uint32_t> zdroj(riadokZdroja * vyska);
  // Every source pixel, padding included, has its own value, so a block taken from the wrong place
  // cannot pass.
  for (size_t i = 0; i < zdroj.size(); ++i) zdroj[i] = 0x10000u * static_cast<uint32_t>(i) + 7;
  for (int s : {1, 2, 3, 4, 5}) {
    // Three spare columns here and one spare row below keep the marker value, which reveals any
    // write outside the picture.
    const int riadokCiela = sirka * s + 3;
    const uint32_t nedotknute = 0xDEADBEEF;
    std::vector<uint32_t> ciel(riadokCiela * (vyska * s + 1), nedotknute);
    zvacsi(zdroj.data(), sirka, vyska, riadokZdroja, ciel.data(), riadokCiela, s);
    for (int y = 0; y < vyska * s + 1; ++y)
      for (int x = 0; x < riadokCiela; ++x) {
        // Dividing by the scale leads back to the source pixel: at scale 3, target column 7 and
        // row 4 come from column 2 and row 1, index 1 * 9 + 2 = 11.
        const uint32_t ma =
            (x < sirka * s && y < vyska * s) ? zdroj[(y / s) * riadokZdroja + x / s] : nedotknute;
        ASSERT_EQ(ciel[y * riadokCiela + x], ma) << "s=" << s << " at " << x << "," << y;
      }
  }
}

}  // namespace

namespace {

TEST(Zvacsenie, a_part_of_the_enlarged_frame_is_written_exactly_and_nothing_around_it) {
  const int sirka = 6, vyska = 4;
  std::vector<uint32_t> zdroj(sirka * vyska);
  // Values begin at 1, so 0 in the target can only mean a pixel that was not written.
  for (size_t i = 0; i < zdroj.size(); ++i) zdroj[i] = static_cast<uint32_t>(i) + 1;
  // Parts are given in target pixels and stay the same at every scale. {0, 0, 18, 12} is the whole
  // frame at scale 3, while at scale 1 the target is 6 x 4 and {17, 11, 1, 1} must write nothing.
  const Tplocha2D casti[] = {{0, 0, 18, 12}, {1, 1, 5, 4}, {4, 2, 7, 9}, {17, 11, 1, 1},
                             {0, 5, 18, 1},  {16, 0, 9, 9}};  // the last reaches past the edge
  // Parts that begin and end inside a block, at every scale the menu offers.
  for (int s = 1; s <= 4; ++s) {
    for (const Tplocha2D& o : casti) {
      const int riadok = sirka * s;
      std::vector<uint32_t> ciel(riadok * vyska * s, 0);
      zvacsi(zdroj.data(), sirka, vyska, sirka, s, ciel.data(), riadok, o);
      for (int y = 0; y < vyska * s; ++y)
        for (int x = 0; x < riadok; ++x) {
          const bool dnu = x >= o.x && x < o.x + o.sirka && y >= o.y && y < o.y + o.vyska;
          ASSERT_EQ(ciel[y * riadok + x], dnu ? zdroj[(y / s) * sirka + x / s] : 0u)
              << "scale " << s << ", part " << o.x << "," << o.y << " " << o.sirka << "x"
              << o.vyska << " at " << x << "," << y;
        }
    }
  }
}

TEST(Zvacsenie, the_changes_are_found_band_by_band_and_the_old_frame_catches_up) {
  const int sirka = 20, vyska = 40, pasmo = 16;
  std::vector<uint32_t> stara(sirka * vyska, 5), nova = stara;
  EXPECT_TRUE(zmeny(nova.data(), stara.data(), sirka, vyska, sirka, pasmo).empty());
  nova[3 * sirka + 7] = 9;    // band 0
  nova[10 * sirka + 2] = 9;   // band 0
  nova[39 * sirka + 19] = 9;  // band 2, the last (short) one
  // Bands cover rows 0-15, 16-31 and 32-39. The changes at (7, 3) and (2, 10) share band 0 and
  // give one box over columns 2-7 and rows 3-10, so 6 x 8; the unchanged band 1 gives none.
  const std::vector<Tplocha2D> z = zmeny(nova.data(), stara.data(), sirka, vyska, sirka, pasmo);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].x, 2);
  EXPECT_EQ(z[0].y, 3);
  EXPECT_EQ(z[0].sirka, 6);
  EXPECT_EQ(z[0].vyska, 8);
  EXPECT_EQ(z[1].x, 19);
  EXPECT_EQ(z[1].y, 39);
  EXPECT_EQ(z[1].sirka, 1);
  EXPECT_EQ(z[1].vyska, 1);
  // zmeny also copies the changes into the old frame, which is why the same call made again finds
  // nothing.
  EXPECT_EQ(stara, nova);
  EXPECT_TRUE(zmeny(nova.data(), stara.data(), sirka, vyska, sirka, pasmo).empty());
}

}  // namespace
