/*
 * Hands every caller the same function-local static, built on the first call.
 */
#include "web/hra_stranky.h"

HraStranky& hraStranky() {
  static HraStranky hra;
  return hra;
}
