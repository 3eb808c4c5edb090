// The high-score table in the browser: the desktop's own table (the same rules and the same
// text), kept by the page in localStorage instead of a file.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "session/tabulka_skore.h"
#include "web/riadky_stranky.h"

namespace {

TtabulkaSkore tabulka;
std::string text;  // the last string handed to the page

}  // namespace

extern "C" {

// Reads the table as the page kept it. Returns 0, or the first bad line of a damaged text
// (whose readable entries are kept); nauvik_skoreChyba says what is wrong.
EMSCRIPTEN_KEEPALIVE int nauvik_skoreNacitaj(const char* ulozene) {
  const TtabulkaSkore::Citanie c = tabulka.citaj(ulozene);
  text = c.chyba;
  return c.poskodeny ? std::max(c.riadok, 1) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* nauvik_skoreChyba() {
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int nauvik_skoreVojde(int skore) {
  return tabulka.vojde(skore) ? 1 : 0;
}

// Enters a finished game with the name of its replay (or ""); returns its place (0 the best) or -1.
EMSCRIPTEN_KEEPALIVE int nauvik_skorePridaj(const char* meno, int skore, int level, int obtiaznost,
                                            const char* datum, const char* zaznam) {
  ZapisSkore z;
  z.meno = upravMeno(meno);
  z.skore = skore;
  z.level = level;
  z.obtiaznost = obtiaznost;
  z.datum = datum;
  z.zaznam = zaznam;
  return tabulka.pridaj(std::move(z));
}

// The table in its text form: what the page keeps, and what it shows.
EMSCRIPTEN_KEEPALIVE const char* nauvik_skoreText() {
  text = tabulka.zapis();
  return text.c_str();
}

// The entries, best first, one a line (fields in poliaSkore): what the page shows.
EMSCRIPTEN_KEEPALIVE const char* nauvik_skoreZapisy() {
  text.clear();
  for (const ZapisSkore& z : tabulka.zapisy()) pridajRiadok(text, poliaSkore, z);
  return text.c_str();
}

}  // extern "C"
