// The proof of a high-score entry, run in a Web Worker beside the page by a second instance of the
// module: the entry's replay played again with no display, and whether it gives the entry's game.

#include <emscripten/emscripten.h>

#include <sstream>
#include <string>

#include "replay/kontrola.h"
#include "replay/zaznam.h"

namespace {

std::string vysledok;

}  // namespace

extern "C" {

// Plays the replay and compares it with the entry's score and level. Returns one line, fields
// separated by tabs: "dokazane", "rozchod<TAB>TICK", "poskodeny<TAB>LINE" or "iny" (a replay
// of another game), then the checker's or the reader's own message.
EMSCRIPTEN_KEEPALIVE const char* nauvik_dokaz(const char* text, int skore, int level) {
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (!citajZaznam(vstup, z, chyba)) {
    vysledok = "poskodeny\t" + std::to_string(chyba.riadok) + "\t" + chyba.sprava;
  } else if (const VysledokKontroly v = skontrolujZaznam(z); !v.zhoda) {
    vysledok = "rozchod\t" + std::to_string(v.tik) + "\t" + v.sprava;
  } else if (z.koniec.skore != skore || z.koniec.level != level) {
    vysledok = "iny\t" + std::to_string(v.tik) + "\t" + v.sprava;
  } else {
    vysledok = "dokazane\t" + std::to_string(v.tik) + "\t" + v.sprava;
  }
  return vysledok.c_str();
}

}  // extern "C"
