#include "session/relacia.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "objects/klavesy.h"
#include "objects/nahoda.h"
#include "replay/prehravac.h"
#include "replay/skript.h"
#include "replay/vypis.h"
#include "tests/hry_testov.h"
#include "tests/session/pamat_zaznamov.h"

namespace {

std::unique_ptr<Trelacia> novaRelacia(TzaznamyHier* zaznamy = nullptr) {
  nastavSemienko(0);
  return std::make_unique<Trelacia>(std::make_unique<Tscena>(640, 480), zaznamy);
}

// Plays a script as a front end would: its commands given from the menu, its keys held. Calls
// poTiku after every tick.
void hraj(Trelacia& r, TcitacPrikazov& citac, int64_t tiky,
          const std::function<void(int64_t)>& poTiku = {}) {
  for (int64_t t = 0; t < tiky; ++t) {
    const TvstupTiku vstup = citac.dalsi();
    for (const Prikaz& p : vstup.prikazy) r.prikaz(p);
    r.tik(vstup.klavesy);
    if (poTiku) poTiku(citac.tiky());
  }
}

Tzaznam precitaj(const std::string& text) {
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  EXPECT_TRUE(citajZaznam(vstup, z, chyba)) << chyba.riadok << ": " << chyba.sprava;
  return z;
}

// The two games of dveHry as the session recorded and kept them: the first ended by the new
// game, the second by game over.
struct NahraneHry {
  Tzaznam prva;
  Tzaznam druha;
};

const NahraneHry& nahraneHry() {
  static const NahraneHry hry = [] {
    TpamatZaznamov pamat;
    TzaznamyHier zaznamy(pamat);
    auto r = novaRelacia(&zaznamy);
    TcitacPrikazov citac(dveHry());
    hraj(*r, citac, 14000);
    std::vector<std::string> mena = zaznamy.mena();
    EXPECT_EQ(mena.size(), 2u);
    return NahraneHry{precitaj(pamat.texty[mena.at(0)]), precitaj(pamat.texty[mena.at(1)])};
  }();
  return hry;
}

}  // namespace

TEST(Relacia, EveryGameIsKeptAndAGameOverGivesItsScoreDifficultyAndLaterTheNameQuestion) {
  TpamatZaznamov pamat;
  TzaznamyHier zaznamy(pamat);
  auto r = novaRelacia(&zaznamy);
  TcitacPrikazov citac(dveHry());
  std::optional<Trelacia::KoniecHry> koniec;
  int64_t tikKonca = 0;
  std::optional<int64_t> tikOtazky;
  bool panelVidno = true;
  for (int64_t t = 1; t <= 14000; ++t) {
    TvstupTiku vstup = citac.dalsi();
    for (const Prikaz& p : vstup.prikazy) r->prikaz(p);
    // A player who dies swimming holds his key on through the game-over panel.
    const bool poKonci = koniec && t < tikKonca + Toznamy::tikyKoncaHryIste;
    r->tik(poKonci ? kDole : vstup.klavesy);
    if (poKonci) {
      TpopisSnimky snimka;
      r->oznamy().pridajDo(snimka, false);
      panelVidno = panelVidno && !snimka.prvky.empty();
    }
    if (r->koniecHry()) {
      koniec = r->koniecHry();
      tikKonca = t;
      // Right after game over the player picks another difficulty: the table keeps the one
      // the game was played at.
      r->prikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = 3});
    }
    if (r->otazkaNaMeno()) {
      tikOtazky = t;
      EXPECT_EQ(r->otazkaNaMeno()->obtiaznost, 2);
      EXPECT_EQ(r->otazkaNaMeno()->skore, koniec->skore);
    }
  }
  ASSERT_TRUE(koniec.has_value()) << "the second game ends by losing its lives";
  EXPECT_EQ(koniec->obtiaznost, 2);
  EXPECT_EQ(koniec->zaznam.ako, Tzaznam::Koniec::koniecHry);
  EXPECT_EQ(koniec->zaznam.koniec.skore, koniec->skore);
  EXPECT_TRUE(panelVidno);
  ASSERT_TRUE(tikOtazky.has_value());
  EXPECT_EQ(*tikOtazky - tikKonca, Trelacia::tikyDoOtazkyNaMeno);
  EXPECT_EQ(r->scena().obtiaznost, 3);

  const std::vector<std::string> mena = zaznamy.mena();
  ASSERT_EQ(mena.size(), 2u) << "the game the new game ended, and the one lost";
  EXPECT_EQ(mena.back(), koniec->menoZaznamu);
  EXPECT_EQ(precitaj(pamat.texty[mena[0]]).ako, Tzaznam::Koniec::nova);
}

// Watching a recorded game from the demonstration, with the player's difficulty set to easy.
TEST(Relacia, WatchingAReplay) {
  const NahraneHry& hry = nahraneHry();
  struct Pripad {
    const char* meno;
    const Tzaznam* zaznam;
    int64_t prikazPo;  // the watched tick after which the player gives the command, or 0
    Prikaz prikaz;
    int64_t tikov;  // ticks played from the start of watching
    bool sleduje;   // still watching at the end
    bool hraBezi;
    int32_t obtiaznost;
    const char* stav;  // vypisStav's first line at the end, or empty
  };
  const Tzaznam& prva = hry.prva;
  const Tzaznam& druha = hry.druha;
  const Pripad pripady[] = {
      {"to its end mid-game, then the demonstration", &prva, 0, {}, prva.koniec.tik + 2, false,
       false, 1, ""},
      {"to its game over, entering no table", &druha, 0, {}, druha.koniec.tik + 2, false, false,
       1, ""},
      {"a new game ends it at once", &druha, 100, {.druh = Prikaz::Druh::nova}, 102, false, true,
       1, ""},
      {"a setting waits for its end", &prva, 50, {.druh = Prikaz::Druh::obtiaznost, .hodnota = 3},
       prva.koniec.tik + 1, false, false, 3, ""},
      {"halfway, exactly as the game went", &prva, 0, {}, 1000, true, true, 2, ""},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.meno);
    auto r = novaRelacia();
    r->prikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = 1});
    for (int i = 0; i < 30; ++i) r->tik(kHore);  // the player's keys, never recorded here
    r->sleduj(*p.zaznam);
    Prehravac povodna(*p.zaznam);
    for (int64_t t = 1; t <= p.tikov; ++t) {
      r->tik(kVlavo | kFire);  // held by the player, ignored while watching
      EXPECT_FALSE(r->koniecHry().has_value()) << "tick " << t;
      if (t <= p.zaznam->koniec.tik && (p.prikazPo == 0 || t <= p.prikazPo)) {
        povodna.tik();
        std::string a, b;
        vypisStav(a, t, r->scena());
        vypisStav(b, t, povodna.scena());
        ASSERT_EQ(a, b) << "tick " << t;
      }
      if (t == p.prikazPo) r->prikaz(p.prikaz);
    }
    EXPECT_EQ(r->sleduje(), p.sleduje);
    EXPECT_EQ(r->scena().hraBezi, p.hraBezi);
    EXPECT_EQ(r->scena().obtiaznost, p.obtiaznost);
    EXPECT_TRUE(r->zoberHotove().empty()) << "a watched game is never recorded again";
    if (p.prikazPo == 0 && !p.sleduje) {
      ASSERT_TRUE(r->stavSledovania().has_value());
      const Trelacia::StavSledovania& s = *r->stavSledovania();
      EXPECT_TRUE(s.dohrane);
      EXPECT_EQ(s.tik, p.zaznam->koniec.tik);
      EXPECT_EQ(s.skore, p.zaznam->koniec.skore);
      EXPECT_EQ(s.zivoty, p.zaznam->koniec.zivoty);
    }
  }
}

TEST(Relacia, ACommandGivenWhilePausedReachesTheNextTickAndItsReplay) {
  auto r = novaRelacia();
  r->tik(0);
  // Paused: no ticks, while the player picks a new game and a setting.
  r->prikaz({.druh = Prikaz::Druh::nova});
  r->prikaz({.druh = Prikaz::Druh::skryvaju, .hodnota = 1});
  EXPECT_FALSE(r->scena().hraBezi) << "nothing happens before the next tick";
  r->tik(kDole);
  EXPECT_EQ(r->vstupTiku().prikazy.size(), 2u);
  EXPECT_TRUE(r->scena().hraBezi);
  EXPECT_TRUE(r->scena().prekazkySkryvaju);
  for (int i = 0; i < 20; ++i) r->tik(kDole);
  r->ukonci();
  const std::vector<Tzaznam> hotove = r->zoberHotove();
  ASSERT_EQ(hotove.size(), 1u);
  EXPECT_EQ(hotove[0].ako, Tzaznam::Koniec::odchod);
  EXPECT_EQ(hotove[0].koniec.tik, 21);
  ASSERT_FALSE(hotove[0].prikazy.empty());
  EXPECT_EQ(hotove[0].prikazy[0].druh, Prikaz::Druh::nova);
  EXPECT_EQ(hotove[0].prikazy[1].druh, Prikaz::Druh::skryvaju);
}
