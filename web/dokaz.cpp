// The proof of a high-score entry, run in a Web Worker beside the page by a second instance of the
// module: the entry's replay played again with no display, and whether it gives the entry's game.

#include "session/dokaz.h"

#include <emscripten/emscripten.h>

#include <string>

#include "web/riadky_stranky.h"

namespace {

std::string vysledok;

}  // namespace

extern "C" {

// Plays the replay and compares it with the entry's score and level. Returns one line (fields
// in poliaDokazu): the verdict, its number (the tick, the line or the rules version) and the
// checker's or the reader's own words.
EMSCRIPTEN_KEEPALIVE const char* nauvik_dokaz(const char* text, int skore, int level) {
  vysledok.clear();
  pridajRiadok(vysledok, poliaDokazu, dokazZapis(text, skore, level));
  return vysledok.c_str();
}

}  // extern "C"
