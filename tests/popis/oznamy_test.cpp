/*
 * Feeds game events to the notices one tick at a time and reads back the texts they add over the
 * frame. Each check builds a fresh frame description and keeps its text elements in drawing order,
 * so both wording and order are tested. Time moves only through poTiku, with or without events, so
 * the tests can stand exactly on the last tick of a notice and the first one without it.
 */
#include "draw/oznamy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts over the frame, in drawing order.
std::vector<std::string> texty(const Toznamy& o, bool pauza = false) {
  TpopisSnimky s;
  o.pridajDo(s, pauza);
  std::vector<std::string> t;
  for (const popis::Prvok& p : s.prvky) {
    if (const auto* text = std::get_if<popis::Text>(&p)) t.push_back(text->text);
  }
  return t;
}

// Lets n ticks pass without events, so notices only grow older.
void tiky(Toznamy& o, int n) {
  for (int i = 0; i < n; ++i) o.poTiku({});
}

using D = Udalost::Druh;

}  // namespace

TEST(Oznamy, EachNoticeShowsForItsTimeFromItsEvent) {
  Toznamy o;
  EXPECT_TRUE(texty(o).empty()) << "nothing over the demonstration";

  o.poTiku({{D::novaHra}});
  EXPECT_EQ(texty(o), std::vector<std::string>{"LEVEL 1"});
  // The event's own tick does not use up the time: the label survives tikyLevelu - 1 further ticks
  // and goes with the next.
  tiky(o, Toznamy::tikyLevelu - 1);
  EXPECT_EQ(texty(o).size(), 1u);
  tiky(o, 1);
  EXPECT_TRUE(texty(o).empty()) << "gone after about two seconds";

  // Finishing level 1 announces level 2; the delivery in the same tick adds no text.
  o.poTiku({{D::dorucenie, 5}, {D::levelHotovy, 1}});
  EXPECT_EQ(texty(o), std::vector<std::string>{"LEVEL 2"});

  o.poTiku({{D::strataZivota, 2}});
  EXPECT_EQ(texty(o), (std::vector<std::string>{"LEVEL 2", "STRATA ZIVOTA"}));

  // The last life: the game-over panel alone, with the final score and level.
  o.poTiku({{D::strataZivota, 0}, {D::koniecHry, 2, 17}});
  EXPECT_EQ(texty(o), (std::vector<std::string>{"KONIEC HRY", "SKORE: 17", "LEVEL: 2"}));
  // Keys held through the last life do not hide it before it has been seen a second.
  for (int t = 0; t < Toznamy::tikyKoncaHryIste; ++t) {
    // The request comes before every tick and has to be ignored, not remembered, or the panel
    // would vanish as soon as its guaranteed time ended.
    o.zrusKoniecHry();
    tiky(o, 1);
    ASSERT_EQ(texty(o).size(), 3u) << "the panel shows its first second, tick " << t;
  }
  o.zrusKoniecHry();
  EXPECT_TRUE(texty(o).empty()) << "then a key sends the panel away";

  o.poTiku({{D::koniecHry, 3, 40}});
  tiky(o, Toznamy::tikyKoncaHry);
  EXPECT_TRUE(texty(o).empty()) << "or about five seconds";
}

TEST(Oznamy, ThePauseLabelAndTheWordsOfAnotherLanguage) {
  Toznamy o;
  o.texty.pauza = "PAUSE";
  o.texty.level = "LEVEL";
  EXPECT_EQ(texty(o, true), std::vector<std::string>{"PAUSE"});
  o.poTiku({{D::novaHra}});
  EXPECT_EQ(texty(o, true), (std::vector<std::string>{"LEVEL 1", "PAUSE"}));
}

TEST(Oznamy, AReplayBeingWatchedIsNamedInACornerWhenItHasAWord) {
  Toznamy o;
  o.sledovanie(true, "2026-12-17 18:25 Jana");
  EXPECT_TRUE(texty(o).empty()) << "no word, no notice: the page's frames stay as they were";
  o.texty.zaznam = "ZAZNAM";
  // The word was set after the replay began, so the description given earlier must have been kept.
  EXPECT_EQ(texty(o), std::vector<std::string>{"ZAZNAM  2026-12-17 18:25 Jana "});
  tiky(o, 1000);
  EXPECT_EQ(texty(o).size(), 1u) << "for as long as the replay plays";
  o.sledovanie(false);
  EXPECT_TRUE(texty(o).empty());
  o.sledovanie(true);
  EXPECT_EQ(texty(o), std::vector<std::string>{"ZAZNAM "});
}
