/*
 * Sets up a motionless rock, leaving facing, visibility and state at the base defaults.
 */
#include "objects/prekazka.h"

Tprekazka::Tprekazka(double x_, double y_, int32_t polomer_) {
  x = x_;
  y = y_;
  polomer = polomer_;
  vx = 0;
  vy = 0;
}
