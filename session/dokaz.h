#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What a high-score entry's replay, played again, says of the entry.
struct VerdiktDokazu {
  enum class Druh {
    dokazane,     // it gives the entry's game
    rozchod,      // played again it goes apart from its recording; cislo: the tick
    poskodeny,    // the file cannot be read; cislo: the line
    iny,          // a sound replay of another game than the entry's
    inePravidla,  // recorded with other rules; cislo: their version
  };
  Druh druh = Druh::poskodeny;
  int64_t cislo = 0;
  std::string sprava;  // the checker's or the reader's own words
};

inline constexpr std::array<VerdiktDokazu::Druh, 5> vsetkyVerdikty = {
    VerdiktDokazu::Druh::dokazane, VerdiktDokazu::Druh::rozchod, VerdiktDokazu::Druh::poskodeny,
    VerdiktDokazu::Druh::iny, VerdiktDokazu::Druh::inePravidla};

// The verdict's name, as the page and the server's tests know it.
std::string_view menoVerdiktu(VerdiktDokazu::Druh druh);

// Reads the replay's text and plays it with no display.
VerdiktDokazu dokazZapis(const std::string& textZaznamu, int32_t skore, int32_t level);
