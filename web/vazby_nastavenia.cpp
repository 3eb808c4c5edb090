// The page's settings, kept in localStorage as two JSON entries (session/nastavenia_stranky.h)
// and read once, at the first question. A damaged entry gives the defaults and is kept aside
// under a key of its own, never overwritten or deleted, and the console says so.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "session/nastavenia_stranky.h"
#include "web/ulozisko_stranky.h"

using emscripten::val;

namespace {

void uloz(const char* kluc, const std::string& text) {
  const std::string chyba = ulozisko::zapis(kluc, text);
  if (!chyba.empty())
    ulozisko::varuj("nauvik: localStorage '" + std::string(kluc) + "' cannot be written: " + chyba);
}

template <typename Citaj>
void nacitaj(const char* kluc, Citaj citaj, TnastaveniaHry& n) {
  const std::optional<std::string> text = ulozisko::citaj(kluc);
  if (!text) return;
  const std::optional<std::string> chyba = citaj(*text, n);
  if (!chyba) return;
  const std::string bokom = klucPoskodenej(kluc, ulozisko::terazIso());
  uloz(bokom.c_str(), *text);
  ulozisko::varuj("nauvik: localStorage '" + std::string(kluc) + "' is damaged (" + *chyba +
                  "); the defaults are used, the old entry is kept as '" + bokom + "'");
}

TnastaveniaHry& nastavenia() {
  static TnastaveniaHry n = [] {
    TnastaveniaHry n;
    nacitaj(klucNastaveniStranky, citajNastaveniaStranky, n);
    nacitaj(klucZvukuStranky, citajZvukStranky, n);
    return n;
  }();
  return n;
}

// {obtiaznost, vidiZaPrekazky, ukazFPS, oznamy, zvuk, hlasitost, okolie}
val hodnoty() {
  const TnastaveniaHry& n = nastavenia();
  val v = val::object();
  v.set("obtiaznost", n.obtiaznost);
  v.set("vidiZaPrekazky", !n.prekazkySkryvaju);
  v.set("ukazFPS", n.ukazFPS);
  v.set("oznamy", n.oznamy);
  v.set("zvuk", n.zvuk);
  v.set("hlasitost", n.hlasitost);
  v.set("okolie", n.okolie);
  return v;
}

// The defaults, before anything is read: what the rules start with.
val predvolene() {
  const TnastaveniaHry n;
  val v = val::object();
  v.set("obtiaznost", n.obtiaznost);
  v.set("vidiZaPrekazky", !n.prekazkySkryvaju);
  return v;
}

// Sets one setting by its name in hodnoty() and keeps its entry; a value out of its range (a
// difficulty, a volume not a whole number of percent) changes nothing. Gives hodnoty().
val nastav(const std::string& meno, val hodnota) {
  TnastaveniaHry n = nastavenia();
  const bool pravda = hodnota.isTrue();
  const double cislo = hodnota.isNumber() ? hodnota.as<double>() : -1;
  bool hra = true;
  if (meno == "obtiaznost" && cislo >= najlahsiaObtiaznost && cislo <= najtazsiaObtiaznost &&
      cislo == static_cast<int>(cislo)) {
    n.obtiaznost = static_cast<int32_t>(cislo);
  } else if (meno == "vidiZaPrekazky") {
    n.prekazkySkryvaju = !pravda;
  } else if (meno == "ukazFPS") {
    n.ukazFPS = pravda;
  } else if (meno == "oznamy") {
    n.oznamy = pravda;
  } else {
    hra = false;
    if (meno == "zvuk") {
      n.zvuk = pravda;
    } else if (meno == "hlasitost" && cislo >= 0 && cislo <= najvacsiaHlasitost &&
               cislo == static_cast<int>(cislo)) {
      n.hlasitost = najblizsiStupenHlasitosti(static_cast<int32_t>(cislo));
    } else if (meno == "okolie") {
      n.okolie = pravda;
    } else {
      return hodnoty();
    }
  }
  nastavenia() = n;
  if (hra)
    uloz(klucNastaveniStranky, zapisNastaveniaStranky(n));
  else
    uloz(klucZvukuStranky, zapisZvukStranky(n));
  return hodnoty();
}

}  // namespace

EMSCRIPTEN_BINDINGS(nastavenia) {
  emscripten::function("nastavenia", &hodnoty);
  emscripten::function("predvoleneNastavenia", &predvolene);
  emscripten::function("nastav", &nastav);
}
