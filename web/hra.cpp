// The browser program's side in WebAssembly: the scene, its ticks, the keys and commands of
// each tick, and the frame painted into a buffer the page puts on its canvas. The page's
// script (stranka/hra.js) owns the timer, the keys, the menu and the settings.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/klavesy.h"
#include "objects/konstanty.h"
#include "platform/meranie_fps.h"
#include "replay/vstup_tiku.h"
#include "replay/vypis.h"
#include "scene/scena.h"
#include "draw/katalog_obrazkov.h"
#include "draw/oznamy.h"
#include "draw/snimka.h"
#include "web/maliar_popisu.h"
#include "web/malovanie.h"
#include "web/zvuk.h"

namespace {

// A command from the menu, applied just before the next tick.
enum PrikazStranky : int { nova = 0, obtiaznostPrikaz = 1, skryvaju = 2 };

// Held keys (bits of Klavesa, the page sends the same bits) by the names of nauvik-sim's scripts.
constexpr std::array<std::pair<const char*, Klavesa>, 6> klavesy = {{
    {"up", kHore}, {"down", kDole}, {"left", kVlavo}, {"right", kVpravo}, {"fire", kFire},
    {"ctrl", kCtrl},
}};

struct Hra {
  std::unique_ptr<Tscena> scena;
  std::array<ObrazokStranky, katalogObrazkov.size()> obrazky;
  RozmeryObrazkov rozmery{};
  TpopisSnimky snimka;
  Toznamy oznamy;  // the notices over the playfield, from the ticks' events
  Tmalovanie platno{640, 480};
  std::vector<Prikaz> prikazy;  // given since the last tick
  uint32_t drzane = 0;
  int32_t levelKonca = 0;  // the level the last game ended at
  int64_t tiky = 0;
  TmeranieFPS meranie;
  // Everything that reached the rules, as a nauvik-sim script: the same script replays this
  // very game.
  std::string zaznam = "# Played in the browser.\n";
  std::string text;  // the last string handed to the page
};

Hra* hra = nullptr;

void zapis(int64_t tik, const std::string& prikaz) {
  hra->zaznam += std::to_string(tik) + " " + prikaz + "\n";
}

// The script line of a command, as nauvik-sim reads it.
std::string riadok(const Prikaz& p) {
  switch (p.druh) {
    case Prikaz::Druh::nova:
      return "nova";
    case Prikaz::Druh::obtiaznost:
      return "obtiaznost " + std::to_string(p.hodnota);
    case Prikaz::Druh::skryvaju:
      return std::string("skryvaju ") + (p.hodnota != 0 ? "1" : "0");
    case Prikaz::Druh::level:
      return "level " + std::to_string(p.hodnota);
    case Prikaz::Druh::klavesy:
      break;
  }
  std::string mena;
  for (auto [meno, bit] : klavesy) {
    if ((p.klavesy & bit) != 0) mena += (mena.empty() ? "" : ",") + std::string(meno);
  }
  return "keys " + (mena.empty() ? std::string("none") : mena);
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
  hra->scena = std::make_unique<Tscena>(640, 480);
  hra->scena->novyLevel(0);
  hra->meranie.zacni(static_cast<int64_t>(teraz));
}

EMSCRIPTEN_KEEPALIVE void nauvik_prikaz(int druh, int hodnota) {
  Prikaz p;
  p.druh = druh == nova               ? Prikaz::Druh::nova
           : druh == obtiaznostPrikaz ? Prikaz::Druh::obtiaznost
                                      : Prikaz::Druh::skryvaju;
  p.hodnota = hodnota;
  hra->prikazy.push_back(p);
}

// One tick at the moment teraz (ms) with these keys held (bits as in `klavesy`). Returns the
// final score when the game ended in this tick (nauvik_levelKonca gives its level), else -1.
EMSCRIPTEN_KEEPALIVE int nauvik_tik(uint32_t drzane, double teraz) {
  const int64_t tik = ++hra->tiky;
  TvstupTiku vstup;
  vstup.klavesy = drzane;
  vstup.prikazy = std::move(hra->prikazy);
  hra->prikazy.clear();
  for (const Prikaz& p : vstup.prikazy) zapis(tik, riadok(p));
  if (drzane != hra->drzane) {
    Prikaz k;
    k.druh = Prikaz::Druh::klavesy;
    k.klavesy = drzane;
    zapis(tik, riadok(k));
    hra->drzane = drzane;
  }
  if (drzane != 0) hra->oznamy.zrusKoniecHry();
  odohrajTik(*hra->scena, vstup);
  hra->oznamy.poTiku(hra->scena->udalosti());
  zvukPoTiku(*hra->scena);
  hra->meranie.tik(static_cast<int64_t>(teraz));
  for (const Udalost& u : hra->scena->udalosti()) {
    if (u.druh == Udalost::Druh::koniecHry) {
      hra->levelKonca = u.hodnota;
      return u.hodnota2;
    }
  }
  return -1;
}

EMSCRIPTEN_KEEPALIVE int nauvik_levelKonca() {
  return hra->levelKonca;
}

EMSCRIPTEN_KEEPALIVE int nauvik_obtiaznost() {
  return obtiaznost;
}

// The measured ticks a second: what the frame-rate text shows.
EMSCRIPTEN_KEEPALIVE int nauvik_tikyZaSekundu() {
  return hra->meranie.fps();
}

EMSCRIPTEN_KEEPALIVE void nauvik_ukazFPS(int zapnute) {
  hra->scena->ukazFPS = zapnute != 0;
}

// Paints the frame, with the pause label when paused; returns the 640 x 480 RGBA buffer. The
// texts follow from nauvik_texty.
EMSCRIPTEN_KEEPALIVE const uint32_t* nauvik_kresli(int pauza) {
  popisSnimku(*hra->scena, hra->rozmery, hra->meranie.fps(), hra->snimka);
  hra->oznamy.pridajDo(hra->snimka, pauza != 0);
  namaluj(hra->snimka, hra->obrazky, hra->platno);
  return hra->platno.body();
}

// The frame's texts, one a line: family, height, text colour, fill colour or -1, x, y,
// centred (0 or 1), the text.
EMSCRIPTEN_KEEPALIVE const char* nauvik_texty() {
  std::string& s = hra->text;
  s.clear();
  for (const TextSnimky& t : hra->platno.texty()) {
    s += t.pismo + "\t" + std::to_string(t.vyska) + "\t" + std::to_string(t.farba & 0xFFFFFF) +
         "\t" + (t.vypln ? std::to_string(t.farbaVyplne & 0xFFFFFF) : std::string("-1")) + "\t" +
         std::to_string(t.x) + "\t" + std::to_string(t.y) + "\t" + (t.naStred ? "1" : "0") + "\t" +
         t.text + "\n";
  }
  return s.c_str();
}

EMSCRIPTEN_KEEPALIVE double nauvik_tiky() {
  return static_cast<double>(hra->tiky);
}

EMSCRIPTEN_KEEPALIVE const char* nauvik_zaznam() {
  return hra->zaznam.c_str();
}

// The state of every object now, in nauvik-sim's format.
EMSCRIPTEN_KEEPALIVE const char* nauvik_stav() {
  hra->text.clear();
  vypisStav(hra->text, hra->tiky, *hra->scena);
  return hra->text.c_str();
}

}  // extern "C"
