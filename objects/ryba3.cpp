#include "objects/ryba3.h"

#include "objects/nahoda.h"

Tryba3::Tryba3(double x_, double y_, double vx_, double vy_) {
  x = x_;
  y = y_;
  vx = vx_;
  vy = vy_;
  polomer = 5;
  stav = 0;
  posun = nahoda(10) / 100.0;
  limitLovu = 500;
  oddych = nahoda(1000);
}

void Tryba3::pohyb() {}
