#pragma once

#include <cstdint>

// Kind codes. The object list keeps one beside every object; a code below 3 is any fish.
namespace druh {
constexpr uint8_t pyrana = 0;
constexpr uint8_t malaRyba = 1;
constexpr uint8_t velkaRyba = 2;
constexpr uint8_t hrac = 3;
constexpr uint8_t prekazka = 4;
constexpr uint8_t poklad = 5;
constexpr uint8_t lod = 6;
constexpr uint8_t harpuna = 8;
}  // namespace druh

// The common record of everything that moves or stands in the sea.
class Tobjekt {
 public:
  Tobjekt() = default;
  // Most kinds start from a position and a velocity; everything else starts zero.
  Tobjekt(double x_, double y_, double vx_, double vy_) : x(x_), y(y_), vx(vx_), vy(vy_) {}
  virtual ~Tobjekt() = default;

  // One tick of this object.
  virtual void pohyb() = 0;

  double x = 0;   // centre, pixels from the left edge
  double y = 0;   // centre, pixels from the top edge (y grows downward)
  double vx = 0;  // pixels per tick
  double vy = 0;
  bool smer = false;       // facing: true = right
  bool viditelny = false;  // the diver can see this object
  int32_t polomer = 0;     // radius for contacts, repulsion and sight
  uint8_t stav = 0;        // meaning belongs to each kind
};
