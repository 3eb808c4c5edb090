#include "objects/ryba1.h"

#include "objects/nahoda.h"

Tryba1::Tryba1(double x_, double y_, double vx_, double vy_) {
  x = x_;
  y = y_;
  vx = vx_;
  vy = vy_;
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
}

void Tryba1::pohyb() {}
