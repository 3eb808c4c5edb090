/*
 * Pins the exact results of the helpers the game rules rest on: seeded draws, the rounded squared
 * distance, rounding to even and the difficulty factors. Distance limits and seeded depths in the
 * fish tests shift if any of these change.
 */
#include <gtest/gtest.h>

#include "objects/geometria.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"

TEST(Nahoda, EightDrawsFromTheStartAreFixed) {
  nastavSemienko(0);
  const int ocakavane[] = {0, 0, 8, 2, 2, 6, 3, 1};
  for (int hodnota : ocakavane) EXPECT_EQ(nahoda(10), hodnota);
}

TEST(Nahoda, FirstDrawIsZeroWhateverTheBound) {
  for (int n : {1, 7, 480, 640, 1000, 2147483647}) {
    nastavSemienko(0);
    EXPECT_EQ(nahoda(n), 0) << n;
  }
}

// The draw with bound 0 moves the seed from 0 to 1, so the next two draws are the second and third
// of the fixed sequence, 0 and 8.
TEST(Nahoda, ZeroBoundGivesZeroAndStillAdvances) {
  nastavSemienko(0);
  EXPECT_EQ(nahoda(0), 0);
  EXPECT_EQ(semienko(), 1u);
  EXPECT_EQ(nahoda(10), 0);  // the second draw of the sequence
  EXPECT_EQ(nahoda(10), 8);
}

TEST(Nahoda, StaysBelowItsBound) {
  nastavSemienko(12345);
  for (int i = 0; i < 10000; ++i) {
    const int v = nahoda(480);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 480);
  }
}

// Points less than a pixel apart can give 0, as 0.25 does, so a caller dividing by the result must
// handle that.
TEST(Vzdialenost2, RoundsTheSquaredDistanceTiesToEven) {
  struct Pripad {
    double x1, y1, x2, y2;
    int ocakavane;
  };
  const Pripad pripady[] = {
      {0, 0, 3, 4, 25},
      {0, 0, 0.5, 0, 0},                       // 0.25
      {0, 0, 1.5, 0.5, 2},                     // 2.25 + 0.25 = 2.5, ties to even
      {10, 10, 10, 10, 0},
      {-100, 0, 540, 0, 409600},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(vzdialenost2(p.x1, p.y1, p.x2, p.y2), p.ocakavane) << p.x2 << "," << p.y2;
  }
}

// Adding 0.5 and truncating would turn 2.5 into 3 and 10.5 into 11; here both go down to the even
// neighbour.
TEST(Zaokruhli, TiesGoToEven) {
  EXPECT_EQ(zaokruhli(10.5), 10);
  EXPECT_EQ(zaokruhli(11.5), 12);
  EXPECT_EQ(zaokruhli(2.5), 2);
  EXPECT_EQ(zaokruhli(3.5), 4);
  EXPECT_EQ(zaokruhli(-0.5), 0);
  EXPECT_EQ(zaokruhli(-1.5), -2);
  EXPECT_EQ(zaokruhli(2.4999), 2);
}

// The portable path (wasm32, where long has 32 bits) must give x86-64's bits, huge values too.
TEST(Zaokruhli, PortablePathGivesTheSameBitsAsTheInstruction) {
  // Beyond ordinary ties, the rows cross the 32-bit limits (4294967301 is 2^32 + 5) and the 64-bit
  // ones, where a plain C++ cast from double is undefined.
  const double pripady[] = {0.0,     -0.0,     10.5,       11.5,         -1.5,       2.4999,
                            2147483647.5,      2147483648.0, -2147483649.0, 4294967301.0,
                            1e15 + 0.5,        -1e18,        9.2233720368547748e18, -0x1p63,
                            1e300,             -1e300,       INFINITY,     -INFINITY,  NAN};
  for (double v : pripady) EXPECT_EQ(zaokruhliPrenosne(v), zaokruhli(v)) << v;
}

TEST(Konstanty, DifficultyFactorIsIndexedFromOne) {
  EXPECT_EQ(koefObtiaznosti[1], 1.0);
  EXPECT_EQ(koefObtiaznosti[2], 1.2);
  EXPECT_EQ(koefObtiaznosti[3], 1.6);
}
