#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "replay/citac_prikazov.h"
#include "scene/scena.h"

struct Tzaznam;

// Plays the rules with no display. From a script: as the program starts (seed 0, default
// settings, a 640 x 480 scene on the demonstration). From a replay: from the state it records.
class Prehravac {
 public:
  explicit Prehravac(std::vector<Prikaz> prikazy = {});
  explicit Prehravac(const Tzaznam& zaznam);
  ~Prehravac();
  Prehravac(const Prehravac&) = delete;
  Prehravac& operator=(const Prehravac&) = delete;

  // Applies this tick's commands, then one krok.
  void tik();

  int64_t tiky() const { return citac_.tiky(); }
  Tscena& scena() { return *scena_; }
  const Tscena& scena() const { return *scena_; }

 private:
  TcitacPrikazov citac_;
  std::unique_ptr<Tscena> scena_;
};
