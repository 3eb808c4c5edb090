// The high-score table in the browser: the desktop's own table (the same rules and the same
// text), kept by the page in localStorage instead of a file.

#include <emscripten/bind.h>

#include <algorithm>
#include <string>

#include "session/tabulka_skore.h"
#include "web/js_hodnoty.h"
#include "web/tabulka_stranky.h"

using emscripten::val;

TtabulkaSkore& tabulkaStranky() {
  static TtabulkaSkore t;
  return t;
}

namespace {

TtabulkaSkore& tabulka() {
  return tabulkaStranky();
}

// Reads the table as the page kept it: null, or where a damaged text went wrong as
// {riadok, chyba} (its readable entries are kept).
val skoreNacitaj(const std::string& ulozene) {
  const TtabulkaSkore::Citanie c = tabulka().citaj(ulozene);
  if (!c.poskodeny) return val::null();
  return js::objekt().pole("riadok", std::max(c.riadok, 1)).pole("chyba", c.chyba);
}

// The table in its text form: what the page keeps.
std::string skoreText() {
  return tabulka().zapis();
}

// The entries, best first: {meno, skore, level, obtiaznost, datum, zaznam (null: none)}.
val skoreZapisy() {
  val v = val::array();
  for (const ZapisSkore& z : tabulka().zapisy()) {
    v.call<void>("push", js::objekt()
                             .pole("meno", z.meno)
                             .pole("skore", z.skore)
                             .pole("level", z.level)
                             .pole("obtiaznost", z.obtiaznost)
                             .pole("datum", z.datum)
                             .pole("zaznam", z.zaznam.empty() ? val::null() : val(z.zaznam))
                             .hodnota());
  }
  return v;
}

}  // namespace

EMSCRIPTEN_BINDINGS(skore) {
  using namespace emscripten;
  function("skoreNacitaj", &skoreNacitaj);
  function("skoreText", &skoreText);
  function("skoreZapisy", &skoreZapisy);
  constant("NAJDLHSIE_MENO", static_cast<int>(najdlhsieMeno));
}
