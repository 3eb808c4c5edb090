/*
 * Builds the help's lines from the same tables that drive the controls, so a changed key or
 * shortcut shows up in the help by itself. Texts to be translated are made by preklad, which gives
 * them a context; names shown as they are come from meno, which gives none. The three line
 * builders return the pieces of a line (its description, its controls and the joining text) and
 * leave translating and joining to the front end.
 */
#include "session/popis_ovladania.h"

#include "session/tlacidla_ovladaca.h"

// Qt's translation tools find the texts by this mark; nothing here needs Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

namespace {

// The macro above keeps only the text, so the context is passed a second time at run time. The two
// must be equal, or the translation is looked up where it was not filed.
constexpr const char* klavesy = "ToknoKlaves";
constexpr const char* oHre = "TAboutBox";
constexpr const char* menu = "TForm1";

// popisAkcie indexes this by the action's number, so the order must be the enum's. A name left out
// would be a null pointer, from which no std::string may be made.
constexpr const char* menaAkcii[pocetAkcii] = {QT_TRANSLATE_NOOP("ToknoKlaves", "plavanie hore"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "plavanie dole"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "plavanie vlavo"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "plavanie vpravo"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "pouzitie zbrane"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "zmena zbrane"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "pauza"),
                                               QT_TRANSLATE_NOOP("ToknoKlaves", "nova hra")};

KusPomoci meno(std::string text) {
  return {nullptr, std::move(text), std::nullopt};
}

KusPomoci preklad(const char* kontext, const char* text, std::optional<int> cislo = std::nullopt) {
  return {kontext, text, cislo};
}

// The menu's items by their own texts, as the desktop's menu has them.
KusPomoci popisPolozky(PolozkaMenu p, int hodnota) {
  // hodnota counts only for the difficulty, where anything but 1 and 2 reads as tazka. There is no
  // default, so a compiler can warn of an item without a text; the empty piece at the end is for a
  // value outside the enum.
  switch (p) {
    case PolozkaMenu::vidiZaPrekazky:
      return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "Hrac vidi za prekazky"));
    case PolozkaMenu::obtiaznost:
      if (hodnota == 1) return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "lahka"));
      if (hodnota == 2) return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "normalna"));
      return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "tazka"));
    case PolozkaMenu::ukazFPS:
      return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "Ukazat FPS"));
    case PolozkaMenu::celaObrazovka:
      return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "Na celu obrazovku"));
    case PolozkaMenu::zvuk:
      return preklad("TmenuZvuku", QT_TRANSLATE_NOOP("TmenuZvuku", "Zvuk"));
    case PolozkaMenu::koniec:
      return preklad(menu, QT_TRANSLATE_NOOP("TForm1", "Koniec"));
  }
  return {};
}

// What the controller's buttons do, a line each, in the help text's order.
struct SkupinaOvladaca {
  const char* popis;
  std::vector<AkciaHraca> akcie;
};

}  // namespace

KusPomoci popisAkcie(AkciaHraca akcia) {
  return preklad(klavesy, menaAkcii[static_cast<int>(akcia)]);
}

KusPomoci menoKlavesyPomoci(uint8_t kod) {
  // The file's names, but for the keys a player names in his own language.
  const std::string m = nazovKlavesy(kod);
  if (m == "Space") return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Medzernik"));
  if (m == "Up") return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Sipka hore"));
  if (m == "Down") return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Sipka dole"));
  if (m == "Left") return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Sipka vlavo"));
  if (m == "Right") return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Sipka vpravo"));
  // "Num8" becomes "Num %1" with cislo 8, so one translation serves all ten digits. The length
  // test keeps longer names that begin with Num out of this branch.
  if (m.size() == 4 && m.rfind("Num", 0) == 0 && m[3] >= '0' && m[3] <= '9')
    return preklad(klavesy, QT_TRANSLATE_NOOP("ToknoKlaves", "Num %1"), m[3] - '0');
  return meno(m);
}

std::vector<RiadokPomoci> riadkyKlaves(const TklavesyHraca& k) {
  std::vector<RiadokPomoci> riadky;
  for (int a = 0; a < pocetAkcii; ++a) {
    RiadokPomoci r{popisAkcie(static_cast<AkciaHraca>(a)), {}, meno(", ")};
    // A zero is a place with no key and is skipped. An action with no key at all still gets its
    // line, with ovladace empty.
    for (uint8_t kod : k.akcie[a])
      if (kod != 0) r.ovladace.push_back(menoKlavesyPomoci(kod));
    riadky.push_back(std::move(r));
  }
  return riadky;
}

std::vector<RiadokSkratky> riadkySkratiek() {
  std::vector<RiadokSkratky> riadky;
  for (const SkratkaMenu& s : skratkyMenu) {
    // Only neighbours are joined, so an item's shortcuts must stand side by side in skratkyMenu.
    // F11 and Alt+Enter share one line, while Alt+1, Alt+2 and Alt+3 differ in hodnota and get one
    // each: nine shortcuts make eight lines.
    if (riadky.empty() || riadky.back().prva.polozka != s.polozka ||
        riadky.back().prva.hodnota != s.hodnota)
      riadky.push_back({s, {popisPolozky(s.polozka, s.hodnota), {}, meno(", ")}});
    riadky.back().riadok.ovladace.push_back(meno(textSkratky(s)));
  }
  return riadky;
}

std::vector<RiadokPomoci> riadkyOvladaca() {
  const SkupinaOvladaca skupiny[] = {
      {QT_TRANSLATE_NOOP("TAboutBox", "pohyb"),
       {AkciaHraca::hore, AkciaHraca::dole, AkciaHraca::vlavo, AkciaHraca::vpravo}},
      {QT_TRANSLATE_NOOP("TAboutBox", "aktivovanie zbrane"), {AkciaHraca::zbran}},
      {QT_TRANSLATE_NOOP("TAboutBox", "menienie zbrani"), {AkciaHraca::zmenaZbrane}},
      {QT_TRANSLATE_NOOP("TAboutBox", "pauza"), {AkciaHraca::pauza}},
      {QT_TRANSLATE_NOOP("TAboutBox", "nova hra"), {AkciaHraca::novaHra}},
  };
  std::vector<RiadokPomoci> riadky;
  for (const SkupinaOvladaca& s : skupiny) {
    RiadokPomoci r{
        preklad(oHre, s.popis), {}, preklad(oHre, QT_TRANSLATE_NOOP("TAboutBox", " alebo "))};
    // The stick moves the diver as the d-pad does.
    if (s.akcie.size() > 1)
      r.ovladace.push_back(preklad(oHre, QT_TRANSLATE_NOOP("TAboutBox", "lava packa")));
    for (const TlacidloOvladaca& t : tlacidlaOvladaca) {
      bool jeho = false;
      for (AkciaHraca a : s.akcie) jeho = jeho || t.akcia == a;
      // Buttons of the group that follow one another under the same name are shown once, which is
      // how four directions of one d-pad become a single "smerovy kriz". The comparison is with
      // the last name added only, so the table's order matters.
      if (jeho && (r.ovladace.empty() || r.ovladace.back().text != t.meno))
        r.ovladace.push_back(t.meno == std::string("smerovy kriz")
                                 ? preklad(oHre, QT_TRANSLATE_NOOP("TAboutBox", "smerovy kriz"))
                                 : meno(t.meno));
    }
    riadky.push_back(std::move(r));
  }
  return riadky;
}
