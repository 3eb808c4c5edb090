#pragma once

#include "objects/objekt.h"

// The boat: shuttles along the surface; treasures are delivered to it.
class Tlod : public Tobjekt {
 public:
  Tlod();
  void pohyb() override;
};
