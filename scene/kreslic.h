#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Tobjekt;

// What the object list needs of a drawer: something it owns beside each object and can ask
// to draw. The drawing side supplies the drawers; the rules never see how they draw.
class Tkreslic {
 public:
  virtual ~Tkreslic() = default;
  virtual void kresli() = 0;
};

// Makes the drawer for a new entry, or none (codes without a drawer, or no display at all).
using TvyrobaKreslica = std::function<std::unique_ptr<Tkreslic>(uint8_t druh, Tobjekt& objekt)>;
