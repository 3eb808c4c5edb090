// What a game over asks and what the answer gives: whether the game enters the table, the name
// offered, the one offer of world scores, and the entry, the choice and the queued game that a
// confirmed or cancelled name leaves.

#include "session/koniec_hry.h"

#include <gtest/gtest.h>

#include <string>

#include "session/meno_hraca.h"

namespace {

// The score goes into both the result and the replay's ending, so the two agree. Level 4 and
// difficulty 3 are the values that the later tests expect to find in the question, the entry and
// the queued game.
Trelacia::KoniecHry koniec(int32_t skore) {
  Trelacia::KoniecHry k;
  k.skore = skore;
  k.level = 4;
  k.obtiaznost = 3;
  k.zaznam.ako = Tzaznam::Koniec::koniecHry;
  k.zaznam.koniec.skore = skore;
  k.menoZaznamu = "hra-20260102-101112-000-01";
  return k;
}

// Ten entries, 100 to 1000 points; the newest named one is neither the best nor the last.
TtabulkaSkore plnaTabulka() {
  TtabulkaSkore t;
  for (int i = 0; i < 10; ++i) t.pridaj({"x", 100 * (i + 1), 1, 2, "2026-01-01T10:00:00", ""});
  // With this game and the next, twelve compete for ten places. In order they are 1000, 900, 800,
  // 700, 600, 600, 500, 500, 400 and 300, so 100 and 200 drop out and 300 is the score to beat.
  t.pridaj({"Jozko", 500, 1, 2, "2026-03-01T10:00:00", ""});
  // The newest by date but without a name, so the search for a name to offer has to pass over it
  // and find Jozko.
  t.pridaj({"", 600, 1, 2, "2026-04-01T10:00:00", ""});
  return t;
}

TEST(KoniecHry, a_game_that_enters_the_table_is_asked_for_its_name_offering_the_last_one_used) {
  const TtabulkaSkore plna = plnaTabulka();
  // A tie with the last place does not enter; one point more does.
  EXPECT_FALSE(otazkaPoHre(koniec(300), plna, {})) << "no better than the tenth";
  const std::optional<OtazkaNaMeno> o = otazkaPoHre(koniec(301), plna, {});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->skore, 301);
  EXPECT_EQ(o->level, 4);
  EXPECT_EQ(o->obtiaznost, 3);
  EXPECT_EQ(o->meno, "Jozko") << "the newest named, not the best nor the newest";
  // An empty table has room even for a game of 0 points, so there is a question to read the name
  // from.
  EXPECT_EQ(otazkaPoHre(koniec(0), TtabulkaSkore(), {})->meno, "") << "an empty table";
}

TEST(KoniecHry, world_scores_are_offered_once_to_a_player_without_them_and_only_with_a_server) {
  struct Pripad {
    SvetPriKonci svet;
    bool ponuka;
  };
  // The braces give zapnute, ponuknute and adresa in that order. Each refused row differs from the
  // first in one value, which shows that any one of the three is enough to withhold the offer.
  const Pripad pripady[] = {
      {{false, false, "https://svet.example/"}, true},
      {{true, false, "https://svet.example/"}, false},
      {{false, true, "https://svet.example/"}, false},
      {{false, false, ""}, false},
  };
  for (const Pripad& p : pripady) {
    // Ten points always enter an empty table, so the result can be dereferenced below.
    const auto o = otazkaPoHre(koniec(10), TtabulkaSkore(), p.svet);
    EXPECT_EQ(o->ponukaSveta, p.ponuka) << p.svet.zapnute << p.svet.ponuknute << p.svet.adresa;
  }
}

TEST(KoniecHry, the_answer_gives_the_entry_the_choice_and_the_game_to_queue) {
  struct Pripad {
    const char* co;
    SvetPriKonci svet;
    OdpovedNaMeno odpoved;
    std::string meno;
    bool ponuknute, zapnut, doFronty;
  };
  const SvetPriKonci vypnute{false, false, "https://svet.example/"};
  const SvetPriKonci zapnute{true, true, "https://svet.example/"};
  const SvetPriKonci ponuknute{false, true, "https://svet.example/"};
  // An answer holds whether it was confirmed, the name typed and the tick of the offer. Spaces
  // around a name are trimmed and a tab inside becomes a space. A cancelled answer still uses up
  // the offer but ignores its tick. In the last row the tick has no effect, because the question
  // made no offer. A game is queued when a confirmed name is left after trimming and the world
  // scores are on, either before or through this answer.
  const Pripad pripady[] = {
      {"named, offer taken", vypnute, {true, "  Anka ", true}, "Anka", true, true, true},
      {"named, offer left", vypnute, {true, "Anka", false}, "Anka", true, false, false},
      {"cancelled with the offer ticked", vypnute, {false, "Anka", true}, "", true, false, false},
      {"the offer taken, no name: on, but nothing to send",
       vypnute,
       {true, "  ", true},
       "",
       true,
       true,
       false},
      {"on already, named", zapnute, {true, "Anka\tB", false}, "Anka B", false, false, true},
      {"on already, cancelled", zapnute, {false, "Anka", false}, "", false, false, false},
      {"offered before, named", ponuknute, {true, "Anka", true}, "Anka", false, false, false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.co);
    const Trelacia::KoniecHry k = koniec(10);
    const auto otazka = otazkaPoHre(k, TtabulkaSkore(), p.svet);
    const PoMene po = poMene(k, *otazka, p.odpoved, p.svet, "2026-05-06T07:08:09");
    // The entry is made for a cancelled question too, with an empty name, so the score itself is
    // not lost.
    EXPECT_EQ(po.zapis, (ZapisSkore{p.meno, 10, 4, 3, "2026-05-06T07:08:09", ""}));
    EXPECT_EQ(po.ponuknute, p.ponuknute);
    EXPECT_EQ(po.zapnutSvet, p.zapnut);
    ASSERT_EQ(po.doFronty.has_value(), p.doFronty);
    // The checks below read the queued game, which these cases rightly do not have.
    if (!po.doFronty) continue;
    EXPECT_EQ(po.doFronty->meno, p.meno);
    EXPECT_EQ(po.doFronty->stav, PolozkaOdoslania::Stav::caka);
    EXPECT_EQ(po.doFronty->skore, 10);
    EXPECT_EQ(po.doFronty->level, 4);
    EXPECT_EQ(po.doFronty->obtiaznost, 3);
    EXPECT_EQ(po.doFronty->datum, "2026-05-06T07:08:09");
    EXPECT_EQ(po.doFronty->zaznam, zapisZaznam(k.zaznam));
  }
}

TEST(KoniecHry, a_name_keeps_at_most_the_one_limit_of_characters) {
  OdpovedNaMeno dlhe{true, std::string(40, 'x'), false};
  const Trelacia::KoniecHry k = koniec(10);
  const auto otazka = otazkaPoHre(k, TtabulkaSkore(), {});
  EXPECT_EQ(poMene(k, *otazka, dlhe, {}, "").zapis.meno.size(), najdlhsieMeno);
  // Characters, not bytes: 40 two-byte letters keep 32 of them whole.
  std::string zz;
  // One letter in UTF-8 takes these two bytes, so a cut counted in bytes would keep half as many
  // letters.
  for (int i = 0; i < 40; ++i) zz += "\xc5\xbe";
  dlhe.meno = zz;
  EXPECT_EQ(poMene(k, *otazka, dlhe, {}, "").zapis.meno, zz.substr(0, 2 * najdlhsieMeno));
}

}  // namespace
