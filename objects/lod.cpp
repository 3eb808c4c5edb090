/*
 * Moves the boat back and forth across the playfield, half a pixel per tick.
 */
#include "objects/lod.h"

#include "objects/konstanty.h"
#include "scene/scena.h"

Tlod::Tlod() {
  x = 0;
  y = hladina;
  vx = 0.5;
  vy = 0;
  viditelny = true;
}

void Tlod::pohyb() {
  if (x < 0) {
    vx = -vx;
    // Back inside the edge, or the next tick would reverse it again.
    x = 1;
  }
  if (x > scena->sirka) {
    vx = -vx;
    x = scena->sirka - 1;
  }
  x += vx;
  y += vy;
}
