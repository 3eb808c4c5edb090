/*
 * Checks how TzaznamyHier names, orders, limits and replaces the replays it keeps, against an
 * in-memory place whose texts the tests read directly. The clock is passed in as a function, so a
 * test decides the time behind each name. uloz returns the name it stored under, or an empty one
 * with the reason in chyba.
 */
#include "session/ulozisko_zaznamov.h"

#include <gtest/gtest.h>

#include "tests/session/pamat_zaznamov.h"

namespace {

CasUlozenia poludnie() {
  return {2026, 12, 17, 12, 0, 5, 42};
}

}  // namespace

TEST(ZaznamyHier, NamesSortByAgeAndOnlyTheNewestFiftyStay) {
  TpamatZaznamov pamat;
  pamat.texty["poznamka"] = "not a replay of ours";
  int ms = 42;
  bool ide = false;  // the clock stands for the first two
  // Both variables are captured by reference, so setting ide later starts this same clock.
  TzaznamyHier zaznamy(pamat, [&] { return CasUlozenia{2026, 12, 17, 12, 0, 5, ide ? ms++ : ms}; });
  std::string chyba;
  EXPECT_EQ(zaznamy.uloz("a", chyba), "hra-20261217-120005-042-00");
  EXPECT_EQ(zaznamy.uloz("b", chyba), "hra-20261217-120005-042-01")
      << "two in one millisecond still sort by age";
  ide = true;
  // With the first two this makes 62 replays; keeping fifty drops twelve, "a", "b" and "0" to "9",
  // and leaves "10" to "59".
  for (int i = 0; i < 60; ++i) ASSERT_FALSE(zaznamy.uloz(std::to_string(i), chyba).empty());
  const std::vector<std::string> mena = zaznamy.mena();
  ASSERT_EQ(mena.size(), TzaznamyHier::kolkoNechat);
  EXPECT_EQ(pamat.texty[mena.back()], "59");
  EXPECT_EQ(zaznamy.najnovsi(), mena.back());
  // count looks without adding, while operator[] would create a missing entry.
  EXPECT_EQ(pamat.texty.count("poznamka"), 1u) << "what the rule did not name is left alone";
}

TEST(ZaznamyHier, AFullPlaceGivesUpTheOldestAndAGameKeptBeforeKeepsItsName) {
  TpamatZaznamov pamat(3);
  int ms = 0;
  TzaznamyHier zaznamy(pamat, [&] { return CasUlozenia{2026, 1, 1, 0, 0, 0, ms++}; });
  std::string chyba;
  const std::string prva = zaznamy.uloz("1", chyba);
  const std::string druha = zaznamy.uloz("2", chyba);
  const std::string tretia = zaznamy.uloz("3 so far", chyba);
  // The same game, finished: it replaces its part under the same name, even with no room.
  EXPECT_EQ(zaznamy.uloz("3 whole", chyba, tretia), tretia);
  EXPECT_EQ(pamat.texty.size(), 3u);
  EXPECT_EQ(pamat.texty[tretia], "3 whole");
  // A new one: the oldest gives way.
  const std::string stvrta = zaznamy.uloz("4", chyba);
  ASSERT_FALSE(stvrta.empty()) << chyba;
  EXPECT_EQ(pamat.texty.count(prva), 0u);
  EXPECT_EQ(pamat.texty.count(druha), 1u);
  EXPECT_EQ(pamat.texty[stvrta], "4");

  // No room and nothing stored, so giving up the oldest cannot help.
  TpamatZaznamov ziadne(0);
  TzaznamyHier nikam(ziadne, poludnie);
  EXPECT_TRUE(nikam.uloz("x", chyba).empty());
  EXPECT_EQ(chyba, "full") << "with nothing to give way, the place's own reason is said";
}

TEST(ZaznamyHier, AKeptReplayTellsWhenItWasKeptByItsName) {
  EXPECT_EQ(TzaznamyHier::datum("hra-20261217-182501-042-00"), "2026-12-17 18:25");
  EXPECT_EQ(TzaznamyHier::datum("moja-hra"), "");
}
