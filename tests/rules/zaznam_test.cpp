/*
 * Checks that recorded games can be replayed, proved, written and read back. nahraj() plays
 * commands with a recorder around the ticks and collects the finished replays; skontrolujZaznam()
 * plays a replay again and reports whether it agrees and at which tick it stopped. zapisZaznam()
 * and citajZaznam() carry a replay to text and back, with limits on what a file may ask for. Other
 * tests run two scenes in turn or on two threads, where neither may disturb the other.
 */
#include "replay/zaznam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "replay/citac_prikazov.h"
#include "replay/kontrola.h"
#include "replay/nahravac.h"
#include "replay/prehravac.h"
#include "replay/skript.h"
#include "replay/spravy_citania.h"
#include "replay/vstup_tiku.h"
#include "replay/vypis.h"
#include "tests/hry_testov.h"

namespace {

// Plays the commands as the window does, with the recorder watching; returns the replays. With
// doteraz, also keeps there the game so far after tick doterazPo.
std::vector<Tzaznam> nahraj(const std::vector<Prikaz>& prikazy, int64_t tiky,
                            std::optional<Tzaznam>* doteraz = nullptr, int64_t doterazPo = 0) {
  // This player gets no commands and just owns the scene; the input comes from citac, so that the
  // recorder sees the same input as the tick.
  Prehravac hra;
  TcitacPrikazov citac(prikazy);
  Tnahravac nahravac;
  std::vector<Tzaznam> hotove;
  // Both recorder calls around a tick may hand over a finished replay, and mostly they hand over
  // nothing.
  auto pridaj = [&](std::optional<Tzaznam> z) {
    if (z) hotove.push_back(std::move(*z));
  };
  for (int64_t t = 1; t <= tiky; ++t) {
    const TvstupTiku vstup = citac.dalsi();
    // The recorder sees the input before it is played: a new game asked for in this tick must
    // close the running one on the state before it, here at tick 3299 of the first game.
    pridaj(nahravac.predTikom(hra.scena(), vstup));
    odohrajTik(hra.scena(), vstup);
    pridaj(nahravac.poTiku(hra.scena()));
    // Asked after poTiku(), so the copy includes tick t. The default doterazPo of 0 matches no
    // tick, as t starts at 1.
    if (doteraz != nullptr && t == doterazPo) *doteraz = nahravac.doteraz(hra.scena());
  }
  // Closes a game still running when the ticks are used up; without it that game would be missing
  // from the result.
  pridaj(nahravac.ukonci(hra.scena()));
  return hotove;
}

// Gives one printed state per tick, with tick t at index t - 1. Keeping them apart lets a failed
// comparison name the first tick that differs.
std::vector<std::string> stopa(Prehravac& hra, int tiky) {
  std::vector<std::string> stavy;
  for (int t = 1; t <= tiky; ++t) {
    hra.tik();
    stavy.emplace_back();
    vypisStav(stavy.back(), t, hra.scena());
  }
  return stavy;
}

}  // namespace

TEST(Sceny, TwoScenesTickedInTurnGiveTheTracesTheyGiveAlone) {
  const std::vector<Prikaz> prva = dveHry();
  // The second changes its settings; the first must not feel it.
  const std::vector<Prikaz> druha =
      skript("5 level 4\n5 obtiaznost 3\n5 skryvaju 1\n5 keys down,right\n90 keys fire,up\n");
  constexpr int tiky = 1500;
  std::vector<std::string> samaPrva, samaDruha;
  {
    Prehravac a(prva);
    samaPrva = stopa(a, tiky);
  }
  {
    Prehravac b(druha);
    samaDruha = stopa(b, tiky);
  }

  // On the heap so that it can be destroyed in the middle of the loop. After tick 750 of 1500 the
  // second scene runs alone and must still match its own trace.
  auto a = std::make_unique<Prehravac>(prva);
  Prehravac b(druha);
  for (int t = 1; t <= tiky; ++t) {
    std::string sa, sb;
    if (a) {
      a->tik();
      vypisStav(sa, t, a->scena());
      ASSERT_EQ(sa, samaPrva[t - 1]) << "first scene, tick " << t;
    }
    b.tik();
    vypisStav(sb, t, b.scena());
    ASSERT_EQ(sb, samaDruha[t - 1]) << "second scene, tick " << t;
    // Gone halfway: the other scene's ticks must not reach anything of it.
    if (t == tiky / 2) a.reset();
  }
  EXPECT_EQ(scena, nullptr) << "no scene is at work between the scenes' operations";
}

// 14000 ticks are enough for both games to end: the first is cut off by a new game, the second
// runs out of lives.
TEST(Zaznam, EveryGameIsRecordedAndItsReplayGivesTheSameGame) {
  const std::vector<Tzaznam> hry = nahraj(dveHry(), 14000);
  ASSERT_EQ(hry.size(), 2u);

  const Tzaznam& prva = hry[0];
  EXPECT_EQ(prva.ako, Tzaznam::Koniec::nova);
  EXPECT_EQ(prva.koniec.tik, 3299);  // from its new game to the tick before the next one
  ASSERT_EQ(prva.body.size(), 2u) << "its delivery and its next level are noted";
  // The delivery raises the score at tick 1850 while the level is still 1. The next level follows
  // at 1851, because the scene takes the request at the start of the next tick.
  EXPECT_EQ(prva.body[0], (Tzaznam::Stav{1850, 1, 3, 2}));
  EXPECT_EQ(prva.body[1], (Tzaznam::Stav{1851, 2, 3, 2}));

  const Tzaznam& druha = hry[1];
  EXPECT_EQ(druha.ako, Tzaznam::Koniec::koniecHry);
  EXPECT_EQ(druha.skore, prva.koniec.skore) << "a new game during a game keeps the score";
  EXPECT_EQ(druha.zivoty, prva.koniec.zivoty);
  EXPECT_EQ(druha.koniec.zivoty, 0);

  for (const Tzaznam& z : hry) {
    const VysledokKontroly v = skontrolujZaznam(z);
    EXPECT_TRUE(v.zhoda) << v.sprava;
    // The check must have reached the last recorded tick; agreement over a shorter stretch would
    // prove less.
    EXPECT_EQ(v.tik, z.koniec.tik);

    // Written and read back: the same replay.
    std::istringstream text(zapisZaznam(z));
    Tzaznam precitany;
    ChybaSkriptu chyba;
    ASSERT_TRUE(citajZaznam(text, precitany, chyba)) << chyba.riadok << ": " << chyba.sprava;
    EXPECT_EQ(precitany, z);
  }
}

// A page put away mid-game keeps the game so far; should it come back, the same recording goes
// on to the game's real end. Each replay gives its own game.
TEST(Zaznam, TheGameSoFarIsKeptWhileItsRecordingGoesOn) {
  std::optional<Tzaznam> doteraz;
  // 3400 ticks reach past the end of the first game, so hry[0] is complete, while the copy taken
  // after tick 2000 stops inside it.
  const std::vector<Tzaznam> hry = nahraj(dveHry(), 3400, &doteraz, 2000);
  ASSERT_TRUE(doteraz.has_value());
  ASSERT_FALSE(hry.empty());
  EXPECT_EQ(hry[0], nahraj(dveHry(), 3400)[0]) << "the recording went on as if never asked";

  EXPECT_EQ(doteraz->ako, Tzaznam::Koniec::odchod);
  EXPECT_LT(doteraz->koniec.tik, hry[0].koniec.tik);
  ASSERT_LE(doteraz->prikazy.size(), hry[0].prikazy.size());
  // The commands kept so far must be a prefix of the full recording. The size check above comes
  // first because std::equal reads as many elements of the second range as the first one has.
  EXPECT_TRUE(std::equal(doteraz->prikazy.begin(), doteraz->prikazy.end(), hry[0].prikazy.begin()));
  for (const Tzaznam& z : {*doteraz, hry[0]}) {
    const VysledokKontroly v = skontrolujZaznam(z);
    EXPECT_TRUE(v.zhoda) << v.sprava;
    EXPECT_EQ(v.tik, z.koniec.tik);
  }

  Tnahravac nic;
  EXPECT_FALSE(nic.doteraz(Prehravac().scena()).has_value()) << "no game, nothing to keep";
}

TEST(Zaznam, ATamperedReplayIsCaughtWhereItPartsFromTheGame) {
  const Tzaznam povodny = nahraj(dveHry(), 3400)[0];
  ASSERT_TRUE(skontrolujZaznam(povodny).zhoda);
  // The first recorded change, the delivery, serves as the border: altered keys or an altered
  // start must be noticed by then.
  const int64_t prvyBod = povodny.body.at(0).tik;

  struct Pripad {
    const char* meno;
    void (*zmen)(Tzaznam&);
    bool pred;  // parts before the first recorded change
  };
  // Changed keys or a changed start make the game itself run differently. Changed scores leave the
  // game as it was, so they show up just where the recorded number is compared, and for these no
  // latest tick is demanded.
  const Pripad pripady[] = {
      {"a key changed", [](Tzaznam& z) { z.prikazy.at(3).klavesy ^= kVlavo | kVpravo; }, true},
      {"the recorded score raised", [](Tzaznam& z) { z.body.at(0).skore += 5; }, false},
      {"the final score raised", [](Tzaznam& z) { z.koniec.skore += 1; }, false},
      {"another start", [](Tzaznam& z) { z.semienko += 1; }, true},
  };
  for (const Pripad& p : pripady) {
    // A fresh copy for each case, so that one change does not carry over into the next.
    Tzaznam z = povodny;
    p.zmen(z);
    const VysledokKontroly v = skontrolujZaznam(z);
    EXPECT_FALSE(v.zhoda) << p.meno;
    EXPECT_NE(v.sprava.find("went apart at tick " + std::to_string(v.tik)), std::string::npos)
        << p.meno << ": " << v.sprava;
    if (p.pred) {
      EXPECT_LE(v.tik, prvyBod) << p.meno;
    }
  }
}

TEST(Zaznam, ADamagedOrForeignFileNamesItsLineAndFault) {
  const std::string hlavicka =
      "nauvik-replay 1\nsemienko 7\nobtiaznost 2\nskryvaju 0\nskore 0\nzivoty 3\nzomrel 0\n";
  struct Pripad {
    std::string text;
    int riadok;
    std::string cast;
  };
  // An empty file has no line to blame and reports 0. A file that stops without its end line is
  // blamed on its last line, as in the case cut short at 9. A word of 5000 letters is quoted by
  // its first 40 and three dots.
  const Pripad pripady[] = {
      {"", 0, "empty file"},
      {"P6\n640 480\n", 1, "not a replay"},
      {"nauvik-replay 2\n", 1, "version 2"},
      {"nauvik-replay 1\nsemienko 7\nobtiaznost 9\n", 3, "from 1 to 3"},
      {"nauvik-replay 1\nsemienko 7\n", 2, "ends inside its header"},
      {"nauvik-replay 1\npravidla 0\nsemienko 7\n", 2, "'pravidla' needs a whole number"},
      {"nauvik-replay 1\npravidla 2 3\nsemienko 7\n", 2, "expected 'pravidla <number>'"},
      {hlavicka + "1 nova\n1 keys down\n", 9, "cut short"},
      {hlavicka + "1 nova\n1 keys sideways\n", 9, "unknown key 'sideways'"},
      {hlavicka + "5 nova\n3 keys up\n", 9, "comes before tick 5"},
      {hlavicka + "1 nova\n9 stav 1 3\n", 9, "<tick> stav"},
      {hlavicka + "1 nova\n9 koniec 1 3 0 vybuch\n", 9, "unknown end 'vybuch'"},
      {hlavicka + "1 nova\n9 koniec 1 3 0 odchod\n10 keys up\n", 10, "after the end line"},
      {hlavicka + "1 nova\n9000000000 koniec 1 3 0 odchod\n", 9, "beyond the longest game"},
      // A level no one plays, or a score no game reaches from here without overflowing.
      {hlavicka + "1 level 1001\n", 8, "level 1001 is beyond the highest a replay reaches (1000)"},
      {hlavicka + "1 nova\n5 stav 1001 3 0\n", 9, "level 1001 is beyond the highest"},
      {"nauvik-replay 1\nsemienko 7\nobtiaznost 2\nskryvaju 0\nskore 1000000001\n", 5,
       "from 0 to 1000000000"},
      {hlavicka + "1 nova\n9 koniec 1 3 1000000001 odchod\n", 9, "the score 1000000001 is beyond"},
      // What the file holds is quoted readably: no control character, no page-long word.
      {hlavicka + "1 ke\x1b[2Jys up\n", 8, "unknown command 'ke\\x1b[2Jys'"},
      {hlavicka + "1 " + std::string(5000, 'a') + "\n", 8,
       "unknown command '" + std::string(40, 'a') + "...'"},
  };
  for (const Pripad& p : pripady) {
    std::istringstream text(p.text);
    Tzaznam z;
    ChybaSkriptu chyba;
    EXPECT_FALSE(citajZaznam(text, z, chyba)) << p.text;
    EXPECT_EQ(chyba.riadok, p.riadok) << p.text;
    EXPECT_NE(chyba.sprava.find(p.cast), std::string::npos) << p.text << " -> " << chyba.sprava;
    // The same words as a template of the translations, which the front ends say in Slovak too.
    EXPECT_EQ(std::ranges::count(spravyCitania::vsetky, chyba.preHraca.vzor), 1) << chyba.sprava;
    EXPECT_EQ(chyba.preHraca.poAnglicky(), chyba.sprava);
  }
}

// The proof plays every tick and builds every level a command asks for, so both count against
// the replay's limit; keys cost nothing of it.
TEST(Zaznam, AReplayAsksItsProofForNoMoreTicksAndLevelsThanItsLimits) {
  const std::string hlavicka =
      "nauvik-replay 1\nsemienko 7\nobtiaznost 2\nskryvaju 0\nskore 0\nzivoty 3\nzomrel 0\n";
  // Small limits keep the sums short: 10 for ticks and built levels together, 5 for the level
  // number.
  const LimityZaznamu limity{.tikov = 10, .level = 5};
  struct Pripad {
    std::string telo;
    int riadok;  // of the refusal, or 0: read
  };
  const Pripad pripady[] = {
      {"1 nova\n1 nova\n8 koniec 1 3 0 nova\n", 0},
      {"1 nova\n1 nova\n9 koniec 1 3 0 nova\n", 10},
      {"1 nova\n1 nova\n9 keys up\n", 10},
      {"1 keys up\n5 keys none\n10 koniec 0 3 0 odchod\n", 0},
      {"1 keys up\n11 koniec 0 3 0 odchod\n", 9},
      {"1 level 5\n9 koniec 5 3 0 odchod\n", 0},
      {"1 level 6\n", 8},
      {"1 nova\n5 stav 6 3 0\n", 9},
  };
  for (const Pripad& p : pripady) {
    std::istringstream text(hlavicka + p.telo);
    Tzaznam z;
    ChybaSkriptu chyba;
    EXPECT_EQ(citajZaznam(text, z, chyba, limity), p.riadok == 0) << p.telo << chyba.sprava;
    // A replay that is read leaves the line of the error at its starting value, 0.
    EXPECT_EQ(chyba.riadok, p.riadok) << p.telo;
  }
}

TEST(Zaznam, AReplayNamesItsRulesAndOneOfOtherRulesIsNotPlayed) {
  const std::string telo = "semienko 7\nobtiaznost 2\nskryvaju 0\nskore 0\nzivoty 3\nzomrel 0\n"
                           "1 nova\n9 koniec 1 3 0 odchod\n";
  struct Pripad {
    std::string hlavicka;
    int32_t pravidla;
  };
  // A missing rules line reads as version 1. An unknown version is still read in full; it is the
  // check that declines to play it.
  for (const Pripad& p : {Pripad{"nauvik-replay 1\n", 1},  // written before rules had a version
                          Pripad{"nauvik-replay 1\npravidla 1\n", 1},
                          Pripad{"nauvik-replay 1\npravidla 999\n", 999}}) {
    std::istringstream text(p.hlavicka + telo);
    Tzaznam z;
    ChybaSkriptu chyba;
    ASSERT_TRUE(citajZaznam(text, z, chyba)) << chyba.riadok << ": " << chyba.sprava;
    EXPECT_EQ(z.pravidla, p.pravidla);
    EXPECT_EQ(z.prikazy.size(), 1u);
    const VysledokKontroly v = skontrolujZaznam(z);
    EXPECT_EQ(v.inePravidla, p.pravidla != verziaPravidiel) << v.sprava;
    if (v.inePravidla) {
      EXPECT_FALSE(v.zhoda);
      // Passing here relies on verziaPravidiel being 1: with another value the two version 1 cases
      // would enter this branch, and their message does not name 999.
      EXPECT_NE(v.sprava.find("recorded with other rules (version 999"), std::string::npos)
          << v.sprava;
    }
    // Written again, the file names its rules and reads back the same.
    const std::string znova = zapisZaznam(z);
    // The line breaks on both sides make this match a whole line. It must be there even for the
    // file that came without one.
    EXPECT_NE(znova.find("\npravidla " + std::to_string(p.pravidla) + "\n"), std::string::npos);
    std::istringstream spat(znova);
    Tzaznam z2;
    ASSERT_TRUE(citajZaznam(spat, z2, chyba));
    EXPECT_EQ(z2, z);
  }
}

TEST(Zaznam, AReplayCheckedOnAnotherThreadLeavesTheRunningGameAlone) {
  const std::vector<Tzaznam> hry = nahraj(dveHry(), 14000);
  const std::vector<Prikaz> hrana = skript("5 level 3\n5 obtiaznost 3\n5 keys down,left\n");
  std::vector<std::string> sama;
  {
    Prehravac hra(hrana);
    sama = stopa(hra, 2000);
  }
  // Declared before the thread, which writes to it by reference. It may be read again just after
  // join(), which also orders the write before the reads.
  VysledokKontroly v;
  std::thread kontrola([&] { v = skontrolujZaznam(hry[1]); });
  // Built and played while the check may be running. Were the scene at work shared between the
  // threads, this trace could part from the one made alone.
  Prehravac hra(hrana);
  const std::vector<std::string> popri = stopa(hra, 2000);
  kontrola.join();
  EXPECT_TRUE(v.zhoda) << v.sprava;
  EXPECT_EQ(popri, sama);
}
