// The proof of a high-score entry, run in a Web Worker beside the page by a second instance of the
// module: the entry's replay played again with no display, and whether it gives the entry's game.

#include <emscripten/emscripten.h>

#include <sstream>
#include <string>

#include "session/dokaz.h"

namespace {

std::string vysledok;

}  // namespace

extern "C" {

// Plays the replay and compares it with the entry's score and level. Returns one line, fields
// separated by tabs: the verdict's name ("dokazane", "rozchod", "poskodeny", "iny" or
// "inePravidla"), its number (the tick, the line or the rules version), then the checker's or
// the reader's own words.
EMSCRIPTEN_KEEPALIVE const char* nauvik_dokaz(const char* text, int skore, int level) {
  vysledok = dokazZapis(text, skore, level).riadok();
  return vysledok.c_str();
}

}  // extern "C"
