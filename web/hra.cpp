// The browser program's side in WebAssembly: the scene, its ticks, the keys and commands of
// each tick, and the frame painted into a buffer the page puts on its canvas. The page's
// script (stranka/hra.js) owns the timer, the keys, the menu and the settings.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "draw/katalog_obrazkov.h"
#include "draw/snimka.h"
#include "replay/skript.h"
#include "replay/vypis.h"
#include "session/meranie_fps.h"
#include "session/relacia.h"
#include "web/maliar_popisu.h"
#include "web/malovanie.h"
#include "web/prikazy_stranky.h"
#include "web/riadky_stranky.h"
#include "web/zvuk.h"

namespace {

struct Hra {
  std::unique_ptr<Trelacia> relacia;
  std::array<ObrazokStranky, katalogObrazkov.size()> obrazky;
  RozmeryObrazkov rozmery{};
  TpopisSnimky snimka;
  Tmalovanie platno{640, 480};
  uint32_t drzane = 0;
  int32_t levelKonca = 0;  // the level the last game ended at
  bool oznamy = true;      // the notices over the frame, as Nastavenia says
  TmeranieFPS meranie;
  // Everything that reached the rules, as a nauvik-sim script: the same script replays this
  // very game.
  std::string zaznam = "# Played in the browser.\n";
  // Finished games in the replay format, waiting for the page.
  std::deque<std::string> hotoveZaznamy;
  std::string chybaZaznamu;
  std::string text;  // the last string handed to the page
};

Hra* hra = nullptr;

void zapis(int64_t tik, const std::string& prikaz) {
  hra->zaznam += std::to_string(tik) + " " + prikaz + "\n";
}

void zaberHotove() {
  for (const Tzaznam& z : hra->relacia->zoberHotove()) hra->hotoveZaznamy.push_back(zapisZaznam(z));
}

// Reads a replay's text; on a fault says "LINE: what is wrong" in chybaZaznamu.
bool citaj(const char* text, Tzaznam& z) {
  std::istringstream vstup(text);
  ChybaSkriptu chyba;
  if (citajZaznam(vstup, z, chyba)) return true;
  hra->chybaZaznamu = std::to_string(chyba.riadok) + ": " + chyba.sprava;
  return false;
}

}  // namespace

extern "C" {

// The file of picture i of the catalogue, or null past its end.
EMSCRIPTEN_KEEPALIVE const char* nauvik_subor(int i) {
  if (i < 0 || i >= static_cast<int>(katalogObrazkov.size())) return nullptr;
  return katalogObrazkov[static_cast<size_t>(i)].subor;
}

// Room for picture i of the catalogue, w x h pixels: the page writes its decoded RGBA there.
EMSCRIPTEN_KEEPALIVE uint32_t* nauvik_obrazok(int i, int w, int h) {
  if (hra == nullptr) hra = new Hra;
  if (i < 0 || i >= static_cast<int>(katalogObrazkov.size()) || w <= 0 || h <= 0) return nullptr;
  ObrazokStranky& o = hra->obrazky[static_cast<size_t>(i)];
  o.sirka = w;
  o.vyska = h;
  hra->rozmery[static_cast<size_t>(i)] = {w, h};
  o.body.assign(static_cast<size_t>(w) * h, 0);
  return o.body.data();
}

// Every picture is in: the program starts as the desktop's does, on the demonstration.
EMSCRIPTEN_KEEPALIVE void nauvik_start(double teraz) {
  if (hra == nullptr) hra = new Hra;
  hra->relacia = std::make_unique<Trelacia>(std::make_unique<Tscena>(640, 480));
  hra->meranie.zacni(static_cast<int64_t>(teraz));
}

EMSCRIPTEN_KEEPALIVE void nauvik_prikaz(int druh, int hodnota) {
  Prikaz p;
  p.druh = druh == nova               ? Prikaz::Druh::nova
           : druh == obtiaznostPrikaz ? Prikaz::Druh::obtiaznost
                                      : Prikaz::Druh::skryvaju;
  p.hodnota = hodnota;
  hra->relacia->prikaz(p);
}

// One tick at the moment teraz (ms) with these keys held (bits of Klavesa). Returns the final
// score when the game ended in this tick (nauvik_levelKonca gives its level), else -1.
EMSCRIPTEN_KEEPALIVE int nauvik_tik(uint32_t drzane, double teraz) {
  Trelacia& r = *hra->relacia;
  r.tik(drzane);
  const TvstupTiku& vstup = r.vstupTiku();
  for (const Prikaz& p : vstup.prikazy) zapis(r.tiky(), textPrikazu(p));
  if (vstup.klavesy != hra->drzane) {
    zapis(r.tiky(), textPrikazu({.druh = Prikaz::Druh::klavesy, .klavesy = vstup.klavesy}));
    hra->drzane = vstup.klavesy;
  }
  zvukPoTiku(r.scena());
  hra->meranie.tik(static_cast<int64_t>(teraz));
  zaberHotove();
  if (!r.koniecHry()) return -1;  // a watched game over enters no table
  hra->levelKonca = r.koniecHry()->level;
  return r.koniecHry()->skore;
}

EMSCRIPTEN_KEEPALIVE int nauvik_levelKonca() {
  return hra->levelKonca;
}

EMSCRIPTEN_KEEPALIVE int nauvik_obtiaznost() {
  const Trelacia& r = *hra->relacia;
  return r.koniecHry() ? r.koniecHry()->obtiaznost : r.scena().obtiaznost;
}

// The measured ticks a second: what the frame-rate text shows.
EMSCRIPTEN_KEEPALIVE int nauvik_tikyZaSekundu() {
  return hra->meranie.fps();
}

EMSCRIPTEN_KEEPALIVE void nauvik_ukazFPS(int zapnute) {
  hra->relacia->scena().ukazFPS = zapnute != 0;
}

// Notices off: every frame exactly as the rules draw it.
EMSCRIPTEN_KEEPALIVE void nauvik_ukazOznamy(int zapnute) {
  hra->oznamy = zapnute != 0;
}

// Paints the frame, with the notices and the pause label unless they are off; returns the
// 640 x 480 RGBA buffer. The texts follow from nauvik_texty.
EMSCRIPTEN_KEEPALIVE const uint32_t* nauvik_kresli(int pauza) {
  popisSnimku(hra->relacia->scena(), hra->rozmery, hra->meranie.fps(), hra->snimka);
  if (hra->oznamy) hra->relacia->oznamy().pridajDo(hra->snimka, pauza != 0);
  namaluj(hra->snimka, hra->obrazky, hra->platno);
  return hra->platno.body();
}

// The frame's texts, one a line (fields in poliaTextu).
EMSCRIPTEN_KEEPALIVE const char* nauvik_texty() {
  hra->text.clear();
  for (const TextSnimky& t : hra->platno.texty()) pridajRiadok(hra->text, poliaTextu, t);
  return hra->text.c_str();
}

EMSCRIPTEN_KEEPALIVE double nauvik_tiky() {
  return static_cast<double>(hra->relacia->tiky());
}

EMSCRIPTEN_KEEPALIVE const char* nauvik_zaznam() {
  return hra->zaznam.c_str();
}

// The state of every object now, in nauvik-sim's format.
EMSCRIPTEN_KEEPALIVE const char* nauvik_stav() {
  hra->text.clear();
  vypisStav(hra->text, hra->relacia->tiky(), hra->relacia->scena());
  return hra->text.c_str();
}

// 1 while a game is played, 0 during the demonstration: asked often, so not from nauvik_stav.
EMSCRIPTEN_KEEPALIVE int nauvik_hraBezi() {
  return hra->relacia->scena().hraBezi ? 1 : 0;
}

// Watches a replay file's game from the next tick on. Returns 1, or 0 for a damaged or foreign
// file: nauvik_chybaZaznamu then says "LINE: what is wrong".
EMSCRIPTEN_KEEPALIVE int nauvik_prehraj(const char* text) {
  Tzaznam z;
  if (!citaj(text, z)) return 0;
  hra->relacia->sleduj(z);
  zaberHotove();
  hra->zaznam += "# From tick " + std::to_string(hra->relacia->tiky() + 1) +
                 " a replay file was watched: from there this script no longer follows.\n";
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* nauvik_chybaZaznamu() {
  return hra->chybaZaznamu.c_str();
}

// The watched replay as JSON: whether it still plays, and where its last tick played left it.
EMSCRIPTEN_KEEPALIVE const char* nauvik_stavPrehravania() {
  const Trelacia& r = *hra->relacia;
  const Trelacia::StavSledovania k = r.stavSledovania().value_or(Trelacia::StavSledovania{});
  hra->text = std::string("{\"prehrava\":") + (r.sleduje() ? "true" : "false") +
              ",\"dohrane\":" + (k.dohrane ? "true" : "false") +
              ",\"tik\":" + std::to_string(k.tik) + ",\"level\":" + std::to_string(k.level) +
              ",\"zivoty\":" + std::to_string(k.zivoty) + ",\"skore\":" + std::to_string(k.skore) +
              "}";
  return hra->text.c_str();
}

// The page is put away, to be closed or kept whole by the browser: the game so far, as if the
// player quit now. Its recording goes on, should the page come back.
EMSCRIPTEN_KEEPALIVE void nauvik_doteraz() {
  hra->relacia->ulozDoteraz();
  zaberHotove();
}

// The oldest finished replay not yet taken, as its file's text, or null; the next call drops it.
EMSCRIPTEN_KEEPALIVE const char* nauvik_hotovyZaznam() {
  if (hra->hotoveZaznamy.empty()) return nullptr;
  hra->text = std::move(hra->hotoveZaznamy.front());
  hra->hotoveZaznamy.pop_front();
  return hra->text.c_str();
}

// Whether a replay file can be read: 1, or 0 with nauvik_chybaZaznamu set.
EMSCRIPTEN_KEEPALIVE int nauvik_citatelny(const char* text) {
  Tzaznam z;
  return citaj(text, z) ? 1 : 0;
}

}  // extern "C"
