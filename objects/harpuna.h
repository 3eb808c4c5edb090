#pragma once

#include <cstdint>

#include "objects/objekt.h"

// The diver's harpoon: flies along its row, sends piranhas and big fish back to the left edge,
// ends at a rock or beyond the playfield.
class Tharpuna : public Tobjekt {
 public:
  Tharpuna(int32_t x, int32_t y, bool smer);
  void pohyb() override;

 private:
  void minuta();  // spent: queue for removal and let the diver throw again
};
