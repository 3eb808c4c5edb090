#pragma once

#include <cstdint>

// One command of a script or a replay: new keys held from its tick on, or a command applied
// just before its tick (a new game, a level, a setting).
struct Prikaz {
  enum class Druh { klavesy, nova, level, obtiaznost, skryvaju };
  int64_t tik = 0;
  Druh druh = Druh::nova;
  uint32_t klavesy = 0;  // for klavesy: bit set of Klavesa
  int32_t hodnota = 0;   // for level, obtiaznost, skryvaju
  int riadok = 0;        // where it was read, for messages

  // The same command; where it was read does not count.
  bool operator==(const Prikaz& o) const {
    return tik == o.tik && druh == o.druh && klavesy == o.klavesy && hodnota == o.hodnota;
  }
};
