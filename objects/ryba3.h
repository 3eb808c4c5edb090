#pragma once

#include <cstdint>

#include "objects/objekt.h"

class Tryba2;

// The big harmless fish: cruises, flees the diver, and when rested eats small fish.
class Tryba3 : public Tobjekt {
 public:
  Tryba3(double x, double y, double vx, double vy);
  void pohyb() override;

  double posun;                // own horizontal drift, added to vx every tick
  int32_t oddych;              // ticks of rest left; it may hunt only at 0
  Tryba2* korist = nullptr;    // prey chosen in this tick; read only in the same tick
  int32_t limitLovu;           // hunt limit in ticks
};
