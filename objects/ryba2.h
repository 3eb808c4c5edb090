#pragma once

#include "objects/objekt.h"

// The small harmless fish: cruises slowly and darts away from the diver.
class Tryba2 : public Tobjekt {
 public:
  Tryba2(double x, double y, double vx, double vy);
  void pohyb() override;

  double posun;  // own horizontal drift, added to vx every tick
};
