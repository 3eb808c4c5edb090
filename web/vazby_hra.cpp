// The game as the page reaches it: the pictures handed in, the session's ticks with the keys and
// menu commands of each, the frame painted into a buffer the page puts on its canvas, and the
// replays watched.

#include <emscripten/bind.h>

#include <sstream>
#include <string>

#include "draw/snimka.h"
#include "objects/klavesy.h"
#include "replay/skript.h"
#include "replay/vypis.h"
#include "session/nastavenia_hodnoty.h"
#include "web/hra_stranky.h"
#include "web/js_hodnoty.h"
#include "web/maliar_popisu.h"
#include "web/zaznamy_stranky.h"
#include "web/zvuk.h"

using emscripten::val;

namespace {

// The commands of the page's menu; each is applied just before the next tick.
enum class PrikazStranky { nova, obtiaznost, skryvaju };

Trelacia* relacia() {
  return hraStranky().relacia.get();
}

void zapisDoSkriptu(int64_t tik, const std::string& prikaz) {
  hraStranky().skript += std::to_string(tik) + " " + prikaz + "\n";
}

// Every file of the catalogue, in its order: the page decodes them and hands each back.
val subory() {
  val v = val::array();
  for (const auto& o : katalogObrazkov) v.call<void>("push", std::string(o.subor));
  return v;
}

// Room for picture i of the catalogue, w x h pixels: the page copies its decoded RGBA into the
// bytes given back (null for a picture the catalogue does not have or an empty size).
val obrazok(int i, int w, int h) {
  if (i < 0 || i >= static_cast<int>(katalogObrazkov.size()) || w <= 0 || h <= 0 || w > 4096 ||
      h > 4096)
    return val::null();
  HraStranky& hra = hraStranky();
  ObrazokStranky& o = hra.obrazky[static_cast<size_t>(i)];
  o.sirka = w;
  o.vyska = h;
  hra.rozmery[static_cast<size_t>(i)] = {w, h};
  o.body.assign(static_cast<size_t>(w) * h, 0);
  return val(
      emscripten::typed_memory_view(o.body.size() * 4, reinterpret_cast<uint8_t*>(o.body.data())));
}

// Every picture is in: the program starts as the desktop's does, on the demonstration. Its
// finished games are kept in the page's storage.
void start(double teraz) {
  HraStranky& hra = hraStranky();
  if (hra.relacia) return;
  hra.relacia = std::make_unique<Trelacia>(std::make_unique<Tscena>(640, 480), &zaznamyStranky());
  hra.meranie.zacni(static_cast<int64_t>(teraz));
}

void prikaz(PrikazStranky druh, int hodnota) {
  if (relacia() == nullptr) return;
  Prikaz p;
  p.druh = druh == PrikazStranky::nova         ? Prikaz::Druh::nova
           : druh == PrikazStranky::obtiaznost ? Prikaz::Druh::obtiaznost
                                               : Prikaz::Druh::skryvaju;
  p.hodnota = hodnota;
  relacia()->prikaz(p);
}

// Why the page's replays could not be kept, said once.
void ohlasChybuUkladania(const Trelacia& r) {
  static bool ohlasene = false;
  if (r.chybaUkladania().empty() || ohlasene) return;
  ohlasene = true;
  val::global("console").call<void>("warn",
                                    "nauvik: replays cannot be saved: " + r.chybaUkladania());
}

// One tick at the moment teraz (ms) with these keys held (bits of klavesy()). Gives the game
// that ended in this tick ({skore, level, obtiaznost, zaznam}: the name its replay was kept
// under, or null), or null.
val tik(uint32_t drzane, double teraz) {
  Trelacia* r = relacia();
  if (r == nullptr) return val::null();
  HraStranky& hra = hraStranky();
  r->tik(drzane);
  const TvstupTiku& vstup = r->vstupTiku();
  for (const Prikaz& p : vstup.prikazy) zapisDoSkriptu(r->tiky(), textPrikazu(p));
  if (vstup.klavesy != hra.drzane) {
    zapisDoSkriptu(r->tiky(),
                   textPrikazu({.druh = Prikaz::Druh::klavesy, .klavesy = vstup.klavesy}));
    hra.drzane = vstup.klavesy;
  }
  zvukPoTiku(r->scena());
  hra.meranie.tik(static_cast<int64_t>(teraz));
  ohlasChybuUkladania(*r);
  const auto& koniec = r->koniecHry();
  if (!koniec) return val::null();  // a watched game over enters no table
  return js::objekt()
      .pole("skore", koniec->skore)
      .pole("level", koniec->level)
      .pole("obtiaznost", koniec->obtiaznost)
      .pole("zaznam", koniec->menoZaznamu.empty() ? val::null() : val(koniec->menoZaznamu));
}

// The difficulty of the game that ended last, or of the game being played.
int obtiaznost() {
  const Trelacia* r = relacia();
  if (r == nullptr) return TnastaveniaHry{}.obtiaznost;
  return r->koniecHry() ? r->koniecHry()->obtiaznost : r->scena().obtiaznost;
}

// The measured ticks a second: what the frame-rate text shows.
int tikyZaSekundu() {
  return hraStranky().meranie.fps();
}

void ukazFPS(bool zapnute) {
  if (relacia() != nullptr) relacia()->scena().ukazFPS = zapnute;
}

// Notices off: every frame exactly as the rules draw it.
void ukazOznamy(bool zapnute) {
  hraStranky().oznamy = zapnute;
}

// Paints the frame, with the notices and the pause label unless they are off; gives the
// 640 x 480 RGBA bytes (null before the start). The texts follow from texty().
val kresli(bool pauza) {
  Trelacia* r = relacia();
  if (r == nullptr) return val::null();
  HraStranky& hra = hraStranky();
  popisSnimku(r->scena(), hra.rozmery, hra.meranie.fps(), hra.snimka);
  if (hra.oznamy) r->oznamy().pridajDo(hra.snimka, pauza);
  namaluj(hra.snimka, hra.obrazky, hra.platno);
  const size_t bajty = static_cast<size_t>(hra.platno.sirka()) * hra.platno.vyska() * 4;
  return val(
      emscripten::typed_memory_view(bajty, reinterpret_cast<const uint8_t*>(hra.platno.body())));
}

// The last frame's texts, for the page's fonts: {pismo, vyska, farba, vypln (null: none), x, y,
// naStred, text}, colours as 0xBBGGRR.
val texty() {
  val v = val::array();
  for (const TextSnimky& t : hraStranky().platno.texty()) {
    v.call<void>("push", js::objekt()
                             .pole("pismo", t.pismo)
                             .pole("vyska", t.vyska)
                             .pole("farba", t.farba & 0xFFFFFF)
                             .pole("vypln", t.vypln ? val(t.farbaVyplne & 0xFFFFFF) : val::null())
                             .pole("x", t.x)
                             .pole("y", t.y)
                             .pole("naStred", t.naStred)
                             .pole("text", t.text)
                             .hodnota());
  }
  return v;
}

double tiky() {
  return relacia() != nullptr ? static_cast<double>(relacia()->tiky()) : 0;
}

std::string skript() {
  return hraStranky().skript;
}

// The state of every object now, in nauvik-sim's format.
std::string stav() {
  std::string text;
  if (relacia() != nullptr) vypisStav(text, relacia()->tiky(), relacia()->scena());
  return text;
}

// While a game is played, not the demonstration: asked often, so not from stav().
bool hraBezi() {
  return relacia() != nullptr && relacia()->scena().hraBezi;
}

// Reads a replay's text: the replay, or its first fault: the line, the reader's words in English,
// and the same as the Slovak template the page's translations know with what fills it.
bool citaj(const std::string& text, Tzaznam& z, val& chyba) {
  std::istringstream vstup(text);
  ChybaSkriptu c;
  if (citajZaznam(vstup, z, c)) return true;
  val parametre = val::array();
  for (const std::string& p : c.preHraca.parametre) parametre.call<void>("push", p);
  chyba = js::objekt()
              .pole("riadok", c.riadok)
              .pole("sprava", c.sprava)
              .pole("vzor", std::string(c.preHraca.vzor != nullptr ? c.preHraca.vzor->sk : ""))
              .pole("parametre", parametre)
              .hodnota();
  return false;
}

// Watches a replay file's game from the next tick on: null, or the file's fault as
// {riadok, sprava, vzor, parametre} (a damaged or foreign file is not watched).
val prehraj(const std::string& text) {
  Tzaznam z;
  val chyba = val::null();
  if (!citaj(text, z, chyba)) return chyba;
  if (relacia() == nullptr) return js::objekt().pole("riadok", 0).pole("sprava", "not started");
  relacia()->sleduj(z);
  hraStranky().skript += "# From tick " + std::to_string(relacia()->tiky() + 1) +
                         " a replay file was watched: from there this script no longer follows.\n";
  return val::null();
}

// The replay watched last: whether it still plays, and where its last tick played left it.
val stavPrehravania() {
  const Trelacia* r = relacia();
  const Trelacia::StavSledovania k = r != nullptr
                                         ? r->stavSledovania().value_or(Trelacia::StavSledovania{})
                                         : Trelacia::StavSledovania{};
  return js::objekt()
      .pole("prehrava", r != nullptr && r->sleduje())
      .pole("dohrane", k.dohrane)
      .pole("tik", static_cast<double>(k.tik))
      .pole("level", k.level)
      .pole("zivoty", k.zivoty)
      .pole("skore", k.skore);
}

// The page is put away, to be closed or kept whole by the browser: the game so far is kept, as
// if the player quit now. Its recording goes on, should the page come back.
void doteraz() {
  if (relacia() != nullptr) relacia()->ulozDoteraz();
}

// The bits of the keys held, tik's first argument.
val klavesy() {
  return js::objekt()
      .pole("hore", static_cast<int>(kHore))
      .pole("dole", static_cast<int>(kDole))
      .pole("vlavo", static_cast<int>(kVlavo))
      .pole("vpravo", static_cast<int>(kVpravo))
      .pole("fire", static_cast<int>(kFire))
      .pole("ctrl", static_cast<int>(kCtrl));
}

}  // namespace

EMSCRIPTEN_BINDINGS(hra) {
  using namespace emscripten;
  enum_<PrikazStranky>("Prikaz")
      .value("nova", PrikazStranky::nova)
      .value("obtiaznost", PrikazStranky::obtiaznost)
      .value("skryvaju", PrikazStranky::skryvaju);
  function("subory", &subory);
  function("obrazok", &obrazok);
  function("start", &start);
  function("prikaz", &prikaz);
  function("tik", &tik);
  function("obtiaznost", &obtiaznost);
  function("tikyZaSekundu", &tikyZaSekundu);
  function("ukazFPS", &ukazFPS);
  function("ukazOznamy", &ukazOznamy);
  function("kresli", &kresli);
  function("texty", &texty);
  function("tiky", &tiky);
  function("skript", &skript);
  function("stav", &stav);
  function("hraBezi", &hraBezi);
  function("prehraj", &prehraj);
  function("stavPrehravania", &stavPrehravania);
  function("doteraz", &doteraz);
  function("klavesy", &klavesy);
  constant("NAJVACSI_ZAZNAM", static_cast<double>(Tzaznam::najvacsiSubor));
}
