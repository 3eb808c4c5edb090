#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "objects/klavesnica.h"
#include "scene/scena.h"
#include "tools/sim/skript.h"

// Plays the rules with no display, as the program starts: seed 0, default settings, a
// 640 x 480 scene on the demonstration. Script commands are applied just before their tick.
class Prehravac {
 public:
  explicit Prehravac(std::vector<Prikaz> prikazy = {});
  ~Prehravac();
  Prehravac(const Prehravac&) = delete;
  Prehravac& operator=(const Prehravac&) = delete;

  // Applies this tick's commands, then one krok.
  void tik();

  int64_t tiky() const { return tiky_; }
  Tscena& scena() { return *scena_; }
  const Tscena& scena() const { return *scena_; }

 private:
  void pouzi(const Prikaz& prikaz);

  std::vector<Prikaz> prikazy_;
  size_t dalsiPrikaz_ = 0;
  int64_t tiky_ = 0;
  Tklavesnica klavesnica_;
  std::unique_ptr<Tscena> scena_;
};
