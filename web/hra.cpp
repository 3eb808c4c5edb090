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

#include "objects/klavesy.h"
#include "objects/konstanty.h"
#include "platform/meranie_fps.h"
#include "replay/citac_prikazov.h"
#include "replay/nahravac.h"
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

// A replay being watched: its input replaces the player's keys, and the settings it changed come
// back when it ends.
struct Prehravanie {
  TcitacPrikazov citac;
  int64_t poslednyTik = 0;
  int32_t obtiaznost = 2;
  bool skryvaju = false;
};

// Where the last watched replay stood after its last tick played.
struct KoniecPrehravania {
  bool dohrane = false;  // played to its recorded end (not cut short by a new game)
  int64_t tik = 0;
  int32_t level = 0;
  int32_t zivoty = 0;
  int32_t skore = 0;
};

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
  // Every game from its new game on, in the replay format; finished ones wait for the page.
  Tnahravac nahravac;
  std::deque<std::string> hotoveZaznamy;
  std::optional<Prehravanie> prehravanie;
  std::optional<KoniecPrehravania> koniecPrehravania;
  std::string chybaZaznamu;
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

void odloz(std::optional<Tzaznam> zaznam) {
  if (zaznam) hra->hotoveZaznamy.push_back(zapisZaznam(*zaznam));
}

void skonciPrehravanie(bool doDemonstracie) {
  obtiaznost = hra->prehravanie->obtiaznost;
  prekazkySkryvaju = hra->prehravanie->skryvaju;
  hra->prehravanie.reset();
  // A replay that ends before its game is over still hands the sea back to the demonstration.
  if (doDemonstracie && hra->scena->hraBezi) {
    hra->prikazy.insert(hra->prikazy.begin(), {.druh = Prikaz::Druh::level, .hodnota = 0});
  }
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
  // A new game ends the replay being watched; other commands wait for its end.
  if (druh == nova && hra->prehravanie) skonciPrehravanie(false);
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
  if (hra->prehravanie) {
    // The recording moves the diver; the player's keys and the menu's commands wait.
    vstup = hra->prehravanie->citac.dalsi();
  } else {
    vstup.klavesy = drzane;
    vstup.prikazy = std::move(hra->prikazy);
    hra->prikazy.clear();
  }
  for (const Prikaz& p : vstup.prikazy) zapis(tik, riadok(p));
  if (vstup.klavesy != hra->drzane) {
    Prikaz k;
    k.druh = Prikaz::Druh::klavesy;
    k.klavesy = vstup.klavesy;
    zapis(tik, riadok(k));
    hra->drzane = vstup.klavesy;
  }
  if (!hra->prehravanie) odloz(hra->nahravac.predTikom(*hra->scena, vstup));
  if (vstup.klavesy != 0) hra->oznamy.zrusKoniecHry();
  odohrajTik(*hra->scena, vstup);
  hra->oznamy.poTiku(hra->scena->udalosti());
  zvukPoTiku(*hra->scena);
  hra->meranie.tik(static_cast<int64_t>(teraz));
  if (!hra->prehravanie) odloz(hra->nahravac.poTiku(*hra->scena));

  const Tscena& s = *hra->scena;
  KoniecPrehravania po{false, 0, s.level, s.zivoty, s.skore};
  int koniecHry = -1;
  for (const Udalost& u : s.udalosti()) {
    if (u.druh == Udalost::Druh::koniecHry) {
      po.level = u.hodnota;
      po.zivoty = 0;
      po.skore = u.hodnota2;
      koniecHry = u.hodnota2;
      if (!hra->prehravanie) hra->levelKonca = u.hodnota;
    }
  }
  if (hra->prehravanie) {
    po.tik = hra->prehravanie->citac.tiky();
    po.dohrane = po.tik >= hra->prehravanie->poslednyTik;
    hra->koniecPrehravania = po;
    if (po.dohrane) skonciPrehravanie(true);
    return -1;  // a watched game over enters no table
  }
  return koniecHry;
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

// Watches a replay file's game from the next tick on. Returns 1, or 0 for a damaged or foreign
// file: nauvik_chybaZaznamu then says "LINE: what is wrong".
EMSCRIPTEN_KEEPALIVE int nauvik_prehraj(const char* text) {
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (!citajZaznam(vstup, z, chyba)) {
    hra->chybaZaznamu = std::to_string(chyba.riadok) + ": " + chyba.sprava;
    return 0;
  }
  if (!hra->prehravanie) {
    // Watching ends the game being played; its replay is kept as it stands.
    odloz(hra->nahravac.ukonci(*hra->scena));
    hra->prehravanie = Prehravanie{TcitacPrikazov(), 0, obtiaznost, prekazkySkryvaju};
  }
  hra->prehravanie->citac = TcitacPrikazov(z.prikazy);
  hra->prehravanie->poslednyTik = z.koniec.tik;
  hra->koniecPrehravania = KoniecPrehravania{};
  // The rules stand where they stood when the game was recorded.
  hra->scena->nastavSemienkoGeneratora(z.semienko);
  obtiaznost = z.obtiaznost;
  prekazkySkryvaju = z.skryvaju;
  hra->scena->skore = z.skore;
  hra->scena->zivoty = z.zivoty;
  hra->scena->hracZomrel = z.zomrel;
  hra->zaznam += "# From tick " + std::to_string(hra->tiky + 1) +
                 " a replay file was watched: from there this script no longer follows.\n";
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* nauvik_chybaZaznamu() {
  return hra->chybaZaznamu.c_str();
}

// The watched replay as JSON: whether it still plays, and where its last tick played left it.
EMSCRIPTEN_KEEPALIVE const char* nauvik_stavPrehravania() {
  const KoniecPrehravania k = hra->koniecPrehravania.value_or(KoniecPrehravania{});
  hra->text = std::string("{\"prehrava\":") + (hra->prehravanie ? "true" : "false") +
              ",\"dohrane\":" + (k.dohrane ? "true" : "false") +
              ",\"tik\":" + std::to_string(k.tik) + ",\"level\":" + std::to_string(k.level) +
              ",\"zivoty\":" + std::to_string(k.zivoty) + ",\"skore\":" + std::to_string(k.skore) +
              "}";
  return hra->text.c_str();
}

// The page is put away, to be closed or kept whole by the browser: the game so far, as if the
// player quit now. Its recording goes on, should the page come back.
EMSCRIPTEN_KEEPALIVE void nauvik_doteraz() {
  if (!hra->prehravanie) odloz(hra->nahravac.doteraz(*hra->scena));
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
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (citajZaznam(vstup, z, chyba)) return 1;
  hra->chybaZaznamu = std::to_string(chyba.riadok) + ": " + chyba.sprava;
  return 0;
}

}  // extern "C"
