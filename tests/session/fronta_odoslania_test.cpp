// A game queued for the world's table: its file read back as written, damaged files refused by
// line, and what each answer of the server (or none) does to its state and its next try.

#include "session/fronta_odoslania.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Stav = PolozkaOdoslania::Stav;

// A fixed clock in milliseconds, handed to the code under test as an argument, so a next try can
// be compared exactly: teraz + 30'000 is thirty seconds on.
constexpr int64_t teraz = 1'800'000'000'000;
const std::string id = "0123456789abcdef0123456789abcdef";

// The name carries quotes and angle brackets and the replay several lines, so reading back also
// tests text that a careless format would break. Fields not set here keep their defaults, and the
// damage cases depend on them: they look for "stav caka" and "dalsi 0" in the written text.
PolozkaOdoslania polozka() {
  PolozkaOdoslania p;
  p.meno = "<b>Jozko</b> \"x\"";
  p.skore = 12;
  p.level = 3;
  p.obtiaznost = 1;
  p.datum = "2026-12-17T21:00:00";
  p.zaznam = "nauvik-replay 1\npravidla 1\nkoniec 3 0 12 koniecHry\n";
  return p;
}

TEST(FrontaOdoslania, an_entry_in_every_state_reads_back_as_written) {
  for (const Stav s :
       {Stav::caka, Stav::odosiela, Stav::overuje, Stav::overene, Stav::odmietnute}) {
    PolozkaOdoslania p = polozka();
    p.stav = s;
    // Set in every state, because an entry that is overene is refused without its id.
    p.id = id;
    p.dovod = "does not reproduce at tick 5";
    p.poradie = 4;
    p.pokusy = 2;
    p.dalsi = teraz;
    p.ohlasene = true;
    const CitaniePolozky c = citajPolozku(zapisPolozku(p));
    ASSERT_TRUE(c.polozka) << menoStavu(s) << ": " << c.riadok << " " << c.chyba;
    EXPECT_EQ(*c.polozka, p) << menoStavu(s);
  }
}

TEST(FrontaOdoslania, a_damaged_file_is_refused_with_its_line_and_what_is_wrong) {
  const std::string dobra = zapisPolozku(polozka());
  // Swaps the first occurrence of co. If co is not in the text, find gives npos and replace throws
  // std::out_of_range, so a case whose target has vanished fails loudly instead of testing an
  // undamaged entry.
  const auto nahrad = [&dobra](const std::string& co, const std::string& cim) {
    std::string t = dobra;
    t.replace(t.find(co), co.size(), cim);
    return t;
  };
  struct Pripad {
    std::string text;
    int riadok;
    const char* chyba;
  };
  const Pripad pripady[] = {
      {"", 1, "ends before"},
      {"nauvik-skore 1\n", 1, "not a queued game"},
      {"nauvik-odoslat 2\nmeno x\nstav caka\nzaznam\nr\n", 1, "version"},
      {dobra.substr(0, dobra.find("zaznam\n")), 12, "ends before"},
      {nahrad("stav caka", "stav hotovo"), 3, "stav"},
      {nahrad("obtiaznost 1", "obtiaznost 4"), 6, "obtiaznost"},
      {nahrad("skore 12", "skore -1"), 4, "skore"},
      {nahrad("meno <b>", "meno \x1b<b>"), 2, "control character"},
      {nahrad("stav caka\n", ""), 11, "stav is missing"},
      {nahrad("stav caka", "stav overene"), 12, "needs its id"},
      {nahrad("dalsi 0", "dalsi x"), 10, "dalsi"},
      {dobra.substr(0, dobra.find("zaznam\n") + 7), 12, "replay is empty"},
  };
  for (const Pripad& p : pripady) {
    const CitaniePolozky c = citajPolozku(p.text);
    EXPECT_FALSE(c.polozka) << p.chyba;
    EXPECT_EQ(c.riadok, p.riadok) << p.chyba << ": " << c.chyba;
    // A part of the message is enough, so its wording can change around these words.
    EXPECT_NE(c.chyba.find(p.chyba), std::string::npos) << c.chyba;
  }
  // A key of a newer game is passed over.
  EXPECT_TRUE(citajPolozku(nahrad("dalsi 0", "dalsi 0\nnovy kluc")).polozka);
}

TEST(FrontaOdoslania, failed_tries_wait_from_thirty_seconds_doubling_to_an_hour) {
  // The pause is 30'000 doubled for each failure after the first: the seventh gives 30'000 * 64 =
  // 1'920'000, and the eighth would give 3'840'000 but stops at the hour. A count of 1000 shows
  // that the doubling does not overflow on the way to the limit.
  const std::pair<int32_t, int64_t> pauzy[] = {{1, 30'000},    {2, 60'000},    {3, 120'000},
                                               {7, 1'920'000}, {8, 3'600'000}, {1000, 3'600'000}};
  for (const auto& [pokusy, pauza] : pauzy) EXPECT_EQ(pauzaPoChybach(pokusy), pauza) << pokusy;
  // This count starts at zero, not one: 1000 doubled three times is 8000, and the limit is a
  // minute.
  EXPECT_EQ(pauzaOverovania(0), 1000);
  EXPECT_EQ(pauzaOverovania(3), 8000);
  EXPECT_EQ(pauzaOverovania(50), 60'000);
}

OdpovedServera odpoved(int kod, const std::string& stav = "", const std::string& chyba = "") {
  OdpovedServera o;
  o.kod = kod;
  o.stav = stav;
  o.chyba = chyba;
  // Both success codes bring an id by default, so a case that needs an answer without one has to
  // clear it.
  if (kod == 202 || kod == 200) o.id = id;
  return o;
}

TEST(FrontaOdoslania, each_answer_to_a_submission_leads_to_its_state_and_next_try) {
  struct Pripad {
    const char* co;
    OdpovedServera odpoved;
    // Failures before this answer. The answer itself counts too, so 3 here leads to the pause of
    // the fourth failure, 30'000 * 8 = 240'000.
    int32_t pokusyPred;
    Stav stav;
    int64_t dalsiZa;  // -1: no next try
    const char* dovod;
  };
  // The line break in the reason is expected back as a space, since the entry is written with one
  // key to a line.
  OdpovedServera zamietnute = odpoved(202, "refused");
  zamietnute.dovod = "other rules version 7\nsecond line";
  OdpovedServera bezId = odpoved(202, "pending");
  bezId.id.clear();
  OdpovedServera priVela = odpoved(429, "", "too many");
  priVela.znovuZa = 600;
  // A wait asked for by the server is in seconds and competes with the pause for failures; the
  // longer wins. 600 s beats the first pause of 30 s, but after seven earlier failures the hour
  // beats 600 s. An accepted game starts its count afresh, so three earlier failures still give
  // the first question after 1000 ms.
  const Pripad pripady[] = {
      {"accepted, pending", odpoved(202, "pending"), 3, Stav::overuje, 1000, ""},
      {"sent before and proved: its rank asked for at once", odpoved(202, "proved"), 0,
       Stav::overuje, 0, ""},
      {"sent before and refused", zamietnute, 0, Stav::odmietnute, -1,
       "other rules version 7 second line"},
      {"a bad name", odpoved(400, "", "the name is empty"), 0, Stav::odmietnute, -1,
       "the name is empty"},
      {"too large", odpoved(413, "", "the body is longer"), 0, Stav::odmietnute, -1,
       "the body is longer"},
      {"a form", odpoved(415), 0, Stav::odmietnute, -1, "refused (HTTP 415)"},
      {"no answer", odpoved(0), 0, Stav::caka, 30'000, ""},
      {"no answer a fourth time", odpoved(0), 3, Stav::caka, 240'000, ""},
      {"the database is down", odpoved(503, "", "try later"), 0, Stav::caka, 30'000, ""},
      {"not this server", odpoved(404), 1, Stav::caka, 60'000, ""},
      {"too many, retry after 600 s", priVela, 0, Stav::caka, 600'000, ""},
      {"too many, retry after 600 s but failing long", priVela, 7, Stav::caka, 3'600'000, ""},
      {"202 without an id", bezId, 0, Stav::caka, 30'000, ""},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.co);
    PolozkaOdoslania q = polozka();
    q.stav = Stav::odosiela;
    q.pokusy = p.pokusyPred;
    poOdoslani(q, p.odpoved, teraz);
    // Names are compared instead of the enum values so that a failure prints readable words.
    EXPECT_EQ(menoStavu(q.stav), menoStavu(p.stav));
    EXPECT_EQ(q.dovod, p.dovod);
    EXPECT_EQ(q.dalsi, p.dalsiZa < 0 ? 0 : teraz + p.dalsiZa);
    EXPECT_EQ(cakaNaSiet(q), p.dalsiZa >= 0);
    if (p.stav == Stav::overuje || p.stav == Stav::overene) {
      EXPECT_EQ(q.id, id);
    }
  }
}

TEST(FrontaOdoslania, questions_about_a_game_being_proved_end_in_its_verdict_or_a_new_send) {
  PolozkaOdoslania p = polozka();
  p.stav = Stav::odosiela;
  poOdoslani(p, odpoved(202, "pending"), teraz);
  // Asked while it is pending: 2 s, then 4 s after.
  poOtazke(p, odpoved(200, "pending"), teraz);
  // The first question was due after 1000 ms; each pending answer raises the count by one, which
  // doubles the pause.
  EXPECT_EQ(p.dalsi, teraz + 2000);
  poOtazke(p, odpoved(200, "pending"), teraz);
  EXPECT_EQ(p.dalsi, teraz + 4000);
  // The server gone for a while: the question waits as a send would.
  poOtazke(p, odpoved(0), teraz);
  EXPECT_EQ(menoStavu(p.stav), "overuje");
  // Just the lower bound is fixed: the first step of the failure pauses, well above the 8 s that
  // another pending answer would have given.
  EXPECT_GE(p.dalsi, teraz + 30'000);
  OdpovedServera overene = odpoved(200, "proved");
  overene.poradie = 2;
  overene.skore = 12;
  poOtazke(p, overene, teraz);
  EXPECT_EQ(menoStavu(p.stav), "overene");
  EXPECT_EQ(p.poradie, 2);
  EXPECT_FALSE(cakaNaSiet(p));

  // An id the server no longer knows: sent again at once.
  PolozkaOdoslania zabudnuta = polozka();
  zabudnuta.stav = Stav::overuje;
  zabudnuta.id = id;
  // For a question 404 means that the id is unknown, while for a submission it counts as a failed
  // try and waits. The old id has to go, as the new send will be given its own.
  poOtazke(zabudnuta, odpoved(404), teraz);
  EXPECT_EQ(menoStavu(zabudnuta.stav), "caka");
  EXPECT_TRUE(zabudnuta.id.empty());
  EXPECT_EQ(zabudnuta.dalsi, teraz);
}

}  // namespace
