// The player's hands on the page, decided by the desktop's tables: the keys over the playfield
// by their KeyboardEvent.code, the standard-mapping gamepads, and the help text's lines about
// them. The page hands over what the browser reports; the module answers the tick's keys and
// the menu's actions.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <bitset>
#include <string>
#include <vector>

#include "session/kody_prehliadaca.h"
#include "session/popis_ovladania.h"
#include "session/skratky_menu.h"
#include "session/tlacidla_ovladaca.h"

using emscripten::val;

namespace {

// The page has no Klavesy window: the game's own keys.
const TklavesyHraca& klavesy() {
  static const TklavesyHraca k = TklavesyHraca::predvolene();
  return k;
}

std::bitset<256> drzane;
TcitacOvladacov citacOvladacov;

// The page's names of the player's commands, as its menu's data-akcia has them.
const char* menoPrikazu(AkciaHraca a) {
  return a == AkciaHraca::pauza ? "pauza" : "nova";
}

Modifikator modifikator(const std::string& m) {
  if (m == "ctrl") return Modifikator::ctrl;
  if (m == "alt") return Modifikator::alt;
  return Modifikator::ziadny;
}

// A key went down or up over the playfield: whether the diver reads it (so the page keeps it
// from the browser) and the menu's action it is ({akcia, hodnota}), or null.
val klavesa(const std::string& code, bool dole, const std::string& m) {
  val v = val::object();
  v.set("herna", false);
  v.set("akcia", val::null());
  v.set("hodnota", val::null());
  const std::optional<uint8_t> kod = kodKlavesyPrehliadaca(code);
  if (!kod) return v;
  const UcinokKlavesy u = ucinokKlavesy(klavesy(), *kod, modifikator(m));
  if (u.herna) {
    drzane.set(*kod, dole);
    v.set("herna", true);
  } else if (u.prikaz) {
    v.set("akcia", std::string(menoPrikazu(*u.prikaz)));
  } else if (u.skratka) {
    v.set("akcia", std::string(menoPolozky(u.skratka->polozka)));
    if (u.skratka->polozka == PolozkaMenu::obtiaznost) v.set("hodnota", u.skratka->hodnota);
  }
  return v;
}

void pustiKlavesy() {
  drzane.reset();
}

uint32_t bityKlavesnice() {
  return bityKlaves(klavesy(), drzane);
}

// The standard-mapping gamepads as the page reads them, [{tlacidla: [pressed...], x, y}]:
// their tick's keys and the commands pressed since the last reading ({bity, akcie}).
val ovladace(val pady) {
  std::vector<StavOvladaca> stavy;
  const int n = pady["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    const val p = pady[i];
    const val tlacidla = p["tlacidla"];
    const int pocet = tlacidla["length"].as<int>();
    StavOvladaca s;
    for (int t = 0; t < pocetTlacidielOvladaca; ++t) {
      const int index = tlacidlaOvladaca[t].standard;
      s.tlacidla.set(t, index < pocet && tlacidla[index].as<bool>());
    }
    s.x = p["x"].as<double>();
    s.y = p["y"].as<double>();
    stavy.push_back(s);
  }
  const TcitacOvladacov::Citanie c = citacOvladacov.citaj(stavy);
  val akcie = val::array();
  for (AkciaHraca a : c.stlacene) akcie.call<void>("push", std::string(menoPrikazu(a)));
  val v = val::object();
  v.set("bity", c.bity);
  v.set("akcie", akcie);
  return v;
}

val kus(const KusPomoci& k) {
  val v = val::object();
  v.set("text", k.text);
  v.set("preklad", k.kontext != nullptr);
  v.set("cislo", k.cislo ? val(*k.cislo) : val::null());
  return v;
}

val riadky(const std::vector<RiadokPomoci>& r) {
  val a = val::array();
  for (const RiadokPomoci& riadok : r) {
    val ovladace = val::array();
    for (const KusPomoci& k : riadok.ovladace) ovladace.call<void>("push", kus(k));
    val v = val::object();
    v.set("popis", kus(riadok.popis));
    v.set("ovladace", ovladace);
    v.set("spojka", kus(riadok.spojka));
    a.call<void>("push", v);
  }
  return a;
}

// A menu item as the page's menu names it: {akcia, hodnota} (the difficulty, else null).
void polozka(val& v, const SkratkaMenu& s) {
  v.set("akcia", std::string(menoPolozky(s.polozka)));
  v.set("hodnota", s.polozka == PolozkaMenu::obtiaznost ? val(s.hodnota) : val::null());
}

// The help text's lines: the keys in use, the menu's shortcuts (each with its item, for the
// page to leave out one it has not), the controller's buttons.
val pomocOvladania() {
  val skratky = val::array();
  for (const RiadokSkratky& r : riadkySkratiek()) {
    val riadok = riadky({r.riadok})[0];
    polozka(riadok, r.prva);
    skratky.call<void>("push", riadok);
  }
  val v = val::object();
  v.set("klavesy", riadky(riadkyKlaves(klavesy())));
  v.set("skratky", skratky);
  v.set("ovladac", riadky(riadkyOvladaca()));
  return v;
}

// Each menu item's first shortcut as its menu shows it: [{akcia, hodnota, text}].
val textySkratiek() {
  val a = val::array();
  for (AkciaHraca p : {AkciaHraca::novaHra, AkciaHraca::pauza}) {
    if (klavesy()[p][0] == 0) continue;
    val v = val::object();
    v.set("akcia", std::string(menoPrikazu(p)));
    v.set("hodnota", val::null());
    v.set("text", nazovKlavesy(klavesy()[p][0]));
    a.call<void>("push", v);
  }
  for (const RiadokSkratky& r : riadkySkratiek()) {
    val v = val::object();
    polozka(v, r.prva);
    v.set("text", textSkratky(r.prva));
    a.call<void>("push", v);
  }
  return a;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vstup) {
  emscripten::function("klavesa", &klavesa);
  emscripten::function("pustiKlavesy", &pustiKlavesy);
  emscripten::function("bityKlavesnice", &bityKlavesnice);
  emscripten::function("ovladace", &ovladace);
  emscripten::function("pomocOvladania", &pomocOvladania);
  emscripten::function("textySkratiek", &textySkratiek);
}
