#pragma once

#include <cstdint>

#include "objects/objekt.h"

// A round rock: never moves; fish cannot see through it, others bounce off it.
class Tprekazka : public Tobjekt {
 public:
  Tprekazka(double x, double y, int32_t polomer);
  void pohyb() override {}
};
