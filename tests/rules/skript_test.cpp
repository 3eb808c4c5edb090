/*
 * Checks the reader of text scripts and the player that runs their commands. citajSkript() turns
 * lines into commands with a tick and a line number, or fails with the line and a message;
 * Prehravac takes such commands and applies them as its ticks come up. The last test pins the
 * state that a run of 200 ticks prints.
 */
#include "replay/skript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "replay/prehravac.h"
#include "replay/spravy_citania.h"
#include "replay/vypis.h"

TEST(Skript, ReadsCommandsWithCommentsAndBlankLines) {
  std::istringstream text(
      "# a played game\n"
      "\n"
      "1 nova\n"
      "1 keys down,right   # dive\n"
      "40 keys none\n"
      "40 obtiaznost 3\n"
      "41 skryvaju 1\n"
      "50 level 7\n"
      "50 keys fire,ctrl,up,left\n");
  std::vector<Prikaz> prikazy;
  ChybaSkriptu chyba;
  ASSERT_TRUE(citajSkript(text, prikazy, chyba)) << chyba.sprava;
  ASSERT_EQ(prikazy.size(), 7u);
  EXPECT_EQ(prikazy[0].druh, Prikaz::Druh::nova);
  EXPECT_EQ(prikazy[1].klavesy, kDole | kVpravo);
  EXPECT_EQ(prikazy[1].riadok, 4);
  EXPECT_EQ(prikazy[2].klavesy, 0u);
  EXPECT_EQ(prikazy[3].hodnota, 3);
  EXPECT_EQ(prikazy[5].druh, Prikaz::Druh::level);
  EXPECT_EQ(prikazy[5].tik, 50);
  EXPECT_EQ(prikazy[6].klavesy, kFire | kCtrl | kHore | kVlavo);
}

TEST(Skript, NamesTheLineAndTheFaultOfABadScript) {
  struct Pripad {
    const char* text;
    int riadok;
    const char* cast;  // part of the message
  };
  // The ticks may not go back, though they may repeat. A control character in a bad word comes out
  // as visible text, \x01 as four characters.
  const Pripad pripady[] = {
      {"1 nova\nx nova\n", 2, "not a whole number"},
      {"0 nova\n", 1, "count from 1"},
      {"5 nova\n4 nova\n", 2, "comes before"},
      {"1 jump\n", 1, "unknown command 'jump'"},
      {"1 ju\x01mp\n", 1, "unknown command 'ju\\x01mp'"},
      {"1 keys up,shift\n", 1, "unknown key 'shift'"},
      {"1 keys up,\n", 1, "empty key"},
      {"1 keys\n", 1, "needs"},
      {"1 nova 2\n", 1, "takes no argument"},
      {"1 obtiaznost 4\n", 1, "from 1 to 3"},
      // What the file holds is quoted as it is, even where it looks like a parameter.
      {"1 obtiaznost %1\n", 1, "from 1 to 3, not '%1'"},
      {"1 skryvaju yes\n", 1, "from 0 to 1"},
      {"1 level -1\n", 1, "from 0"},
      {"# ok\n\n3\n", 3, "expected"},
      {"1 keys up down\n2 nova\n", 1, "expected"},
  };
  for (const auto& p : pripady) {
    std::istringstream text(p.text);
    std::vector<Prikaz> prikazy;
    ChybaSkriptu chyba;
    EXPECT_FALSE(citajSkript(text, prikazy, chyba)) << p.text;
    EXPECT_EQ(chyba.riadok, p.riadok) << p.text;
    EXPECT_NE(chyba.sprava.find(p.cast), std::string::npos) << p.text << " -> " << chyba.sprava;
    // The same words as a template of the translations, which the front ends say in Slovak too.
    EXPECT_EQ(std::ranges::count(spravyCitania::vsetky, chyba.preHraca.vzor), 1) << chyba.sprava;
    EXPECT_EQ(chyba.preHraca.poAnglicky(), chyba.sprava);
  }
}

TEST(Prehravac, AppliesCommandsJustBeforeTheirTick) {
  Prikaz nova;
  nova.tik = 2;
  nova.druh = Prikaz::Druh::nova;
  Prehravac hra({nova});
  // Tick 1 passes with the command for tick 2 still waiting, so the scene stays at level 0.
  hra.tik();
  EXPECT_EQ(hra.scena().level, 0);
  hra.tik();
  EXPECT_EQ(hra.scena().level, 1);
  EXPECT_TRUE(hra.scena().hraBezi);
}

TEST(Prehravac, TwoRunsPrintTheSameTrace) {
  auto trace = [] {
    Prikaz nova;
    nova.tik = 1;
    nova.druh = Prikaz::Druh::nova;
    Prehravac hra({nova});
    std::string vystup;
    for (int t = 1; t <= 200; ++t) hra.tik();
    vypisStav(vystup, 200, hra.scena());
    return vystup;
  };
  const std::string prvy = trace();
  EXPECT_EQ(prvy, trace());
  // Equal traces could both be wrong, so the first line is pinned too. rfind with position 0 can
  // match just at the start, which makes this a test of the prefix.
  EXPECT_EQ(prvy.rfind("T 200 1 3 0 1 1 68\n", 0), 0u) << prvy.substr(0, 40);
}
