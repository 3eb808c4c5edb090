#pragma once

#include <cstdint>

#include "objects/objekt.h"

// A treasure: sinks, bounces, is carried by the diver and delivered at the boat.
// Its value (0 to 9) sits in stav and is both its score and its weight.
class Tpoklad : public Tobjekt {
 public:
  Tpoklad(int32_t x, int32_t y, int32_t hodnota);
  void pohyb() override;

 private:
  // Puts the treasure at distance r from (ox, oy) along the line from that centre, with half
  // its speed in that direction.
  void odraz(double ox, double oy, int32_t r, int32_t d);
};
