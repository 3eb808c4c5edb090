// Changed rectangles gathered into boxes: every changed pixel stays inside a box, touching
// rectangles share one, apart ones do not, and no two boxes are left touching.

#include "okno/skupiny_zmien.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Equality of position and size, used to look for an expected box without relying on the order in
// which boxes are returned.
bool rovnake(const Tplocha2D& a, const Tplocha2D& b) {
  return a.x == b.x && a.y == b.y && a.sirka == b.sirka && a.vyska == b.vyska;
}

// The right and bottom edges are outside: {0, 0, 8, 8} holds columns 0 to 7, and column 8 belongs
// to a neighbour.
bool vnutri(int x, int y, const Tplocha2D& o) {
  return x >= o.x && x < o.x + o.sirka && y >= o.y && y < o.y + o.vyska;
}

TEST(SkupinyZmien, touching_rectangles_share_a_box_and_apart_ones_keep_their_own) {
  struct Pripad {
    const char* co;
    std::vector<Tplocha2D> vstup;
    std::vector<Tplocha2D> ma;
  };
  // The fish's rows run from column 8 to 48 and from row 8 to 32, hence {8, 8, 40, 24}. In "one
  // pixel apart" column 8 stays free between the boxes, which is enough to keep them separate.
  const std::vector<Pripad> pripady = {
      {"nothing", {}, {}},
      {"empty rectangles are dropped", {{5, 5, 0, 8}, {5, 5, 8, 0}}, {}},
      {"rows of a fish", {{16, 8, 24, 8}, {8, 16, 40, 8}, {16, 24, 16, 8}}, {{8, 8, 40, 24}}},
      {"side by side", {{0, 0, 8, 8}, {8, 0, 8, 8}}, {{0, 0, 16, 8}}},
      {"corner to corner", {{0, 0, 8, 8}, {8, 8, 8, 8}}, {{0, 0, 16, 16}}},
      {"one pixel apart", {{0, 0, 8, 8}, {9, 0, 8, 8}}, {{0, 0, 8, 8}, {9, 0, 8, 8}}},
      // The third joins the first two only through the box they make together.
      {"chained by the grown box",
       {{0, 0, 8, 8}, {40, 0, 8, 8}, {8, 8, 32, 8}},
       {{0, 0, 48, 16}}},
  };
  for (const Pripad& p : pripady) {
    const std::vector<Tplocha2D> skupiny = skupinyZmien(p.vstup);
    // With equal counts, finding each expected box below means the result has no extra ones.
    ASSERT_EQ(skupiny.size(), p.ma.size()) << p.co;
    for (const Tplocha2D& m : p.ma) {
      bool najdeny = false;
      for (const Tplocha2D& s : skupiny) najdeny = najdeny || rovnake(s, m);
      EXPECT_TRUE(najdeny) << p.co << ": no box " << m.x << "," << m.y << " " << m.sirka << "x"
                           << m.vyska;
    }
  }
}

TEST(SkupinyZmien, random_frames_keep_every_changed_pixel_in_a_box_and_no_boxes_touch) {
  // A fixed seed gives the same rectangles on every run, so a round named in a failure can be
  // repeated.
  std::mt19937 nahoda(7);
  for (int kolo = 0; kolo < 200; ++kolo) {
    std::vector<Tplocha2D> vstup;
    // From 0 to 39 rectangles, so a round may be empty.
    const int kolko = static_cast<int>(nahoda() % 40);
    for (int i = 0; i < kolko; ++i) {
      vstup.push_back({static_cast<int>(nahoda() % 80) * 8, static_cast<int>(nahoda() % 60) * 8,
                       static_cast<int>(nahoda() % 6 + 1) * 8, 8});
    }
    const std::vector<Tplocha2D> skupiny = skupinyZmien(vstup);
    for (const Tplocha2D& o : vstup) {
      // Sides are multiples of 8, so a step of 4 samples each 8 x 8 cell at four points instead of
      // all 64.
      for (int y = o.y; y < o.y + o.vyska; y += 4) {
        for (int x = o.x; x < o.x + o.sirka; x += 4) {
          bool kryty = false;
          for (const Tplocha2D& s : skupiny) kryty = kryty || vnutri(x, y, s);
          ASSERT_TRUE(kryty) << "round " << kolo << ": pixel " << x << "," << y;
        }
      }
    }
    for (size_t i = 0; i < skupiny.size(); ++i) {
      for (size_t j = i + 1; j < skupiny.size(); ++j) {
        const Tplocha2D& a = skupiny[i];
        const Tplocha2D& b = skupiny[j];
        // The comparisons include equality, so a shared edge or corner counts as touching: 8 <= 8
        // touches, while a box starting at 9 beside one ending at 8 does not.
        ASSERT_FALSE(a.x <= b.x + b.sirka && b.x <= a.x + a.sirka && a.y <= b.y + b.vyska &&
                     b.y <= a.y + a.vyska)
            << "round " << kolo << ": boxes " << i << " and " << j << " touch";
      }
    }
  }
}

}  // namespace
