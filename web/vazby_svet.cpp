// World scores for the page: the choice and the server's address, the queue's requests and what
// their answers do, the player's own games as the world tab lists them. Every decision is the
// session's (session/plan_odoslania.h and its neighbours); the page only fetches, keeps the
// timer and shows.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <set>
#include <string>

#include "session/fronta_odoslania.h"
#include "session/nastavenia_hodnoty.h"
#include "session/plan_odoslania.h"
#include "session/predvoleny_server.h"
#include "session/texty_odoslania.h"
#include "session/ziadost_odoslania.h"
#include "web/svet_stranky.h"

namespace {

using emscripten::val;
using Druh = ZiadostOdoslania::Druh;

// The entries with a request of this tab under way.
std::set<std::string> naCeste;

val textAleboNull(const std::string& text) {
  return text.empty() ? val::null() : val(text);
}

const char* menoDruhu(Druh d) {
  return d == Druh::podanie ? "podanie" : "otazka";
}

// The server's origin (scheme, host, port) of an address ending in '/'.
std::string povod(const std::string& adresa) {
  const size_t hostOd = adresa.find("://");
  if (hostOd == std::string::npos) return {};
  return adresa.substr(0, adresa.find('/', hostOd + 3));
}

// svet.json's text as the page's host serves it, and the page's origin. Returns what is wrong
// with the file, or null.
val svetPredvoleny(const std::string& text, const std::string& povodStranky) {
  const PredvolenyServer p = citajPredvolenyServer(text, povodStranky);
  svetStranky::nastavPredvoleny(p.adresa);
  return textAleboNull(p.chyba);
}

val svetNastavenia() {
  const svetStranky::Nastavenia n = svetStranky::nastavenia();
  val v = val::object();
  v.set("zapnute", n.zapnute);
  v.set("adresa", n.adresa);
  v.set("ponuknute", n.ponuknute);
  return v;
}

// What is wrong with the settings' dialog as it stands (the source text the page translates),
// or null.
const char* chybaNastaveni(bool zapnute, const std::string& adresa) {
  if (adresa.find_first_not_of(" \t\r\n") == std::string::npos)
    return zapnute ? "Bez adresy servera sa svetove skore zapnut nedaju." : nullptr;
  return adresaServera(adresa) ? nullptr : "Adresa servera sa zacina http:// alebo https://.";
}

val svetChybaNastaveni(bool zapnute, const std::string& adresa) {
  const char* chyba = chybaNastaveni(zapnute, adresa);
  return chyba != nullptr ? val(std::string(chyba)) : val::null();
}

// The dialog's OK: {ulozene, zmenena} (the address is another than before).
val svetUlozNastavenia(bool zapnute, const std::string& text) {
  val v = val::object();
  const bool dobre = chybaNastaveni(zapnute, text) == nullptr;
  svetStranky::Nastavenia n = svetStranky::nastavenia();
  const std::string adresa = adresaServera(text).value_or("");
  v.set("ulozene", dobre);
  v.set("zmenena", dobre && adresa != n.adresa);
  if (!dobre) return v;
  n.zapnute = zapnute;
  n.adresa = adresa;
  svetStranky::uloz(n);
  return v;
}

// A replay on the world's server may be watched (?replay=) while the choice is on.
bool svetPovolenyPovod(const std::string& povodZaznamu) {
  const svetStranky::Nastavenia n = svetStranky::nastavenia();
  return n.zapnute && !n.adresa.empty() && povod(n.adresa) == povodZaznamu;
}

// How long a request to the world's server may take before it counts as unanswered (ms).
int svetCakanie() {
  return cakanieNaOdpovedMs;
}

// The requests to make now, in order, each {kluc, druh, metoda, url, hlavicky, telo, cakanie},
// their entries stored as being sent first; and budikZa, the ms until the page looks again (null:
// only when something happens). hned: every entry that waits is due now.
val svetPlan(double teraz, bool hned) {
  val plan = val::object();
  val ziadosti = val::array();
  plan.set("ziadosti", ziadosti);
  plan.set("budikZa", val::null());
  const svetStranky::Nastavenia n = svetStranky::nastavenia();
  if (!n.zapnute || n.adresa.empty()) return plan;
  std::vector<svetStranky::Hra> hry = svetStranky::fronta();
  std::vector<MiestoVoFronte> miesta;
  for (svetStranky::Hra& h : hry) {
    if (hned && skusHned(h.polozka)) svetStranky::uloz(h);
    miesta.push_back({&h.polozka, naCeste.count(h.kluc) > 0});
  }
  const PlanOdoslania p = naplanuj(miesta, static_cast<int64_t>(teraz));
  for (const size_t i : p.naRade) {
    svetStranky::Hra& h = hry[i];
    const ZiadostOdoslania z = ziadostPre(h.polozka);
    zacniZiadost(h.polozka, z.druh);
    // In storage before the request leaves: a page closed meanwhile sends it again.
    if (z.druh == Druh::podanie) svetStranky::uloz(h);
    naCeste.insert(h.kluc);
    val r = val::object();
    r.set("kluc", h.kluc);
    r.set("druh", std::string(menoDruhu(z.druh)));
    r.set("metoda", z.metoda);
    r.set("url", n.adresa + z.cesta);
    val hlavicky = val::object();
    if (!z.telo.empty()) hlavicky.set("Content-Type", std::string("application/json"));
    r.set("hlavicky", hlavicky);
    r.set("telo", textAleboNull(z.telo));
    r.set("cakanie", cakanieNaOdpovedMs);
    ziadosti.call<void>("push", r);
  }
  if (p.budikZa) plan.set("budikZa", static_cast<double>(*p.budikZa));
  return plan;
}

// The answer to a request of svetPlan: kod the HTTP status (0: none came, chybaSiete says why),
// the body and Retry-After as they came. Returns {odmietnutie: {meno, skore, dovod} to tell the
// player, or null; sprava: a line for the console, or null}.
val svetOdpoved(const std::string& kluc, const std::string& druh, int kod, const std::string& telo,
                const std::string& znovuZa, const std::string& chybaSiete, double teraz) {
  naCeste.erase(kluc);
  val v = val::object();
  v.set("odmietnutie", val::null());
  v.set("sprava", val::null());
  // As stored now: another tab may have had its answer first.
  std::optional<PolozkaOdoslania> p = svetStranky::citaj(kluc);
  if (!p) return v;
  const OdpovedServera o = citajOdpovedServera(kod, telo, znovuZa, chybaSiete);
  const PrijatieOdpovede r = prijmiOdpoved(*p, druh == "podanie" ? Druh::podanie : Druh::otazka,
                                           o, static_cast<int64_t>(teraz));
  if (!r.plati) return v;
  svetStranky::uloz({kluc, *p});
  if (r.nedostupny)
    v.set("sprava", "nauvik: the world's table at " + svetStranky::nastavenia().adresa +
                        " does not answer (" + o.chyba + "); the game stays queued");
  if (r.ohlasit) {
    val o = val::object();
    o.set("meno", p->meno);
    o.set("skore", p->skore);
    o.set("dovod", p->dovod);
    v.set("odmietnutie", o);
  }
  return v;
}

// The player's games of the queue, newest first, as the world tab lists them: {kluc (the
// replay's name), meno, skore, level, obtiaznost, datum, stav, poradie (null: none yet), text
// (the state's source text), parameter (its %1, or null)}.
val svetMojeHry() {
  const bool zapnute = svetStranky::nastavenia().zapnute;
  const std::vector<svetStranky::Hra> hry = svetStranky::fronta();
  val zoznam = val::array();
  for (auto h = hry.rbegin(); h != hry.rend(); ++h) {
    const PolozkaOdoslania& p = h->polozka;
    const TextStavu t = textStavu(p, zapnute);
    val r = val::object();
    r.set("kluc", h->kluc.substr(std::string(svetStranky::predponaHry).size()));
    r.set("meno", p.meno);
    r.set("skore", p.skore);
    r.set("level", p.level);
    r.set("obtiaznost", p.obtiaznost);
    r.set("datum", p.datum);
    r.set("stav", std::string(menoStavu(p.stav)));
    r.set("poradie", p.stav == PolozkaOdoslania::Stav::overene && p.poradie > 0 ? val(p.poradie)
                                                                               : val::null());
    r.set("text", std::string(t.zdroj));
    r.set("parameter", t.parameter ? val(*t.parameter) : val::null());
    zoznam.call<void>("push", r);
  }
  return zoznam;
}

// Whether a text is a game's id as the server gives them: only such an id goes into an address.
bool svetJeIdHry(const std::string& id) {
  return idServera(id);
}

}  // namespace

EMSCRIPTEN_BINDINGS(svet) {
  emscripten::function("svetPredvoleny", &svetPredvoleny);
  emscripten::function("svetNastavenia", &svetNastavenia);
  emscripten::function("svetChybaNastaveni", &svetChybaNastaveni);
  emscripten::function("svetUlozNastavenia", &svetUlozNastavenia);
  emscripten::function("svetPovolenyPovod", &svetPovolenyPovod);
  emscripten::function("svetCakanie", &svetCakanie);
  emscripten::function("svetPlan", &svetPlan);
  emscripten::function("svetOdpoved", &svetOdpoved);
  emscripten::function("svetMojeHry", &svetMojeHry);
  emscripten::function("svetJeIdHry", &svetJeIdHry);
}
