#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// A replay script: one command a line, "<tick> <command> [argument]", applied just before the
// tick with that number (ticks count from 1); '#' starts a comment.
struct Prikaz {
  enum class Druh { klavesy, nova, level, obtiaznost, skryvaju };
  int64_t tik = 0;
  Druh druh = Druh::nova;
  uint32_t klavesy = 0;  // for klavesy: bit set of Klavesa
  int32_t hodnota = 0;   // for level, obtiaznost, skryvaju
  int riadok = 0;
};

// Keys a script can hold, as bits of Prikaz::klavesy.
enum Klavesa : uint32_t {
  kHore = 1u << 0,
  kDole = 1u << 1,
  kVlavo = 1u << 2,
  kVpravo = 1u << 3,
  kFire = 1u << 4,
  kCtrl = 1u << 5,
};

struct ChybaSkriptu {
  int riadok = 0;
  std::string sprava;
};

// Reads a whole script. On the first bad line returns false and fills chyba.
bool citajSkript(std::istream& vstup, std::vector<Prikaz>& prikazy, ChybaSkriptu& chyba);
