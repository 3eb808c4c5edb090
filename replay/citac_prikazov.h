#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "replay/prikaz.h"
#include "replay/vstup_tiku.h"

// Turns timed commands (a script's or a replay's, in tick order) into the input of each tick in
// turn: keys stay held from their tick until the next keys command.
class TcitacPrikazov {
 public:
  explicit TcitacPrikazov(std::vector<Prikaz> prikazy = {});

  // The input of the next tick.
  TvstupTiku dalsi();
  // Ticks read so far.
  int64_t tiky() const { return tiky_; }

 private:
  std::vector<Prikaz> prikazy_;
  size_t dalsiPrikaz_ = 0;
  int64_t tiky_ = 0;
  uint32_t klavesy_ = 0;
};
