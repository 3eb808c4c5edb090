/*
 * Keeps one generator state per thread, so threads do not disturb each other's sequences.
 */
#include "objects/nahoda.h"

namespace {
thread_local constinit uint32_t seed = 0;
}

int32_t nahoda(int32_t n) {
  seed = seed * 134775813u + 1u;  // wraps modulo 2^32
  // The product's upper half scales the seed: 2^31 with n = 10 gives 5.
  const uint64_t sucin = static_cast<uint64_t>(seed) * static_cast<uint32_t>(n);
  return static_cast<int32_t>(sucin >> 32);
}

uint32_t semienko() { return seed; }
void nastavSemienko(uint32_t hodnota) { seed = hodnota; }
