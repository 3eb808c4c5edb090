#pragma once

#include "objects/objekt.h"

// The piranha: hunts the diver when it sees him, schools with piranhas ahead, else cruises.
class Tryba1 : public Tobjekt {
 public:
  Tryba1(double x, double y, double vx, double vy);
  void pohyb() override;

  double posun;  // own horizontal drift, added to vx every tick
};
