#include "objects/ryba2.h"

#include "objects/nahoda.h"

Tryba2::Tryba2(double x_, double y_, double vx_, double vy_) {
  x = x_;
  y = y_;
  vx = vx_;
  vy = vy_;
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
}

void Tryba2::pohyb() {}
