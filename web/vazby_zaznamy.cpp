// The page's list of kept replays and their texts.

#include <emscripten/bind.h>

#include <sstream>
#include <string>

#include "replay/zaznam.h"
#include "web/js_hodnoty.h"
#include "web/zaznamy_stranky.h"

using emscripten::val;

namespace {

const char* akoSkoncila(Tzaznam::Koniec ako) {
  switch (ako) {
    case Tzaznam::Koniec::koniecHry:
      return "koniecHry";
    case Tzaznam::Koniec::nova:
      return "nova";
    case Tzaznam::Koniec::odchod:
      break;
  }
  return "odchod";
}

// The replays kept, oldest first: {meno, ulozeny (when, from the name), tiky, level, skore,
// zivoty, ako (koniecHry, nova or odchod, as the file says)}. A damaged one is set aside on the
// way and left out.
val zaznamy() {
  val v = val::array();
  for (const std::string& meno : zaznamyStranky().mena()) {
    const std::optional<std::string> text = textZaznamuStranky(meno);
    if (!text) continue;
    std::istringstream vstup(*text);
    Tzaznam z;
    ChybaSkriptu chyba;
    if (!citajZaznam(vstup, z, chyba)) {
      odlozPoskodenyZaznam(meno, chyba);
      continue;
    }
    v.call<void>("push", js::objekt()
                             .pole("meno", meno)
                             .pole("ulozeny", TzaznamyHier::datum(meno, true))
                             .pole("tiky", static_cast<double>(z.koniec.tik))
                             .pole("level", z.koniec.level)
                             .pole("skore", z.koniec.skore)
                             .pole("zivoty", z.koniec.zivoty)
                             .pole("ako", std::string(akoSkoncila(z.ako)))
                             .hodnota());
  }
  return v;
}

// A kept replay's text, or null.
val textZaznamu(const std::string& meno) {
  return js::textAleboNull(textZaznamuStranky(meno));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zaznamy) {
  emscripten::function("zaznamy", &zaznamy);
  emscripten::function("textZaznamu", &textZaznamu);
}
