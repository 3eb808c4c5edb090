#pragma once

#include <cmath>
#include <cstdint>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whole pixels from doubles: nearest integer, ties to even (10.5 -> 10, 11.5 -> 12), through a
// 64-bit integer whose low 32 bits are kept, as x86-64's conversion instruction does. Doubles
// outside the 64-bit range (and NaN) give that instruction's "integer indefinite", whose low
// 32 bits are 0. Written out so that targets with a 32-bit long (wasm32) give the same bits.
inline int32_t zaokruhliPrenosne(double v) {
  if (!(v >= -0x1p63 && v < 0x1p63)) return 0;
  return static_cast<int32_t>(std::llrint(v));  // llrint rounds to nearest, ties to even
}

inline int32_t zaokruhli(double v) {
#if defined(__x86_64__) && defined(__SSE2__)
  // The one instruction the C library's llrint is made of here, without the call: the fish
  // round a distance for every object they look at.
  return static_cast<int32_t>(_mm_cvtsd_si64(_mm_set_sd(v)));
#else
  return zaokruhliPrenosne(v);
#endif
}

// Squared distance of two points, rounded. Every distance test compares this with a squared
// bound, so the common case (far apart) needs no square root.
inline int32_t vzdialenost2(double x1, double y1, double x2, double y2) {
  const double a = x1 - x2;
  const double b = y1 - y2;
  const double sucet = a * a + b * b;
  return zaokruhli(sucet);
}
