// The proof of a high-score entry, run in a Web Worker beside the page by a second instance of the
// module: the entry's replay played again with no display, and whether it gives the entry's game.

#include <emscripten/bind.h>

#include <string>

#include "session/dokaz.h"
#include "web/js_hodnoty.h"

using emscripten::val;

namespace {

// Plays the replay and compares it with the entry's score and level: {druh (the verdict's
// name), cislo (the tick, the line or the rules version), sprava (the checker's or the reader's
// own words)}.
val dokaz(const std::string& text, int skore, int level) {
  const VerdiktDokazu v = dokazZapis(text, skore, level);
  return js::objekt()
      .pole("druh", std::string(menoVerdiktu(v.druh)))
      .pole("cislo", static_cast<double>(v.cislo))
      .pole("sprava", v.sprava);
}

// Every verdict a proof can give, by name: the page has words for each.
val druhyDokazu() {
  val v = val::array();
  for (VerdiktDokazu::Druh d : vsetkyVerdikty) v.call<void>("push", std::string(menoVerdiktu(d)));
  return v;
}

}  // namespace

EMSCRIPTEN_BINDINGS(dokaz) {
  emscripten::function("dokaz", &dokaz);
  emscripten::function("druhyDokazu", &druhyDokazu);
}
