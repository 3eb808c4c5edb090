// When the queued games go out and what comes back: the entries due now and the next alarm, the
// request for each state, the server's answer as it comes over the wire, and an answer applied
// to an entry that another tab of the page has taken meanwhile.

#include "session/plan_odoslania.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "session/ziadost_odoslania.h"

namespace {

using Stav = PolozkaOdoslania::Stav;
using Druh = ZiadostOdoslania::Druh;

constexpr int64_t teraz = 1'800'000'000'000;
const std::string id = "0123456789abcdef0123456789abcdef";

// The name mixes quotes with a two-byte letter, to be carried through JSON unharmed.
PolozkaOdoslania polozka(Stav stav, int64_t dalsi) {
  PolozkaOdoslania p;
  p.meno = "Jozko \"\xc5\xbe\"";
  p.skore = 12;
  p.stav = stav;
  p.dalsi = dalsi;
  p.zaznam = "nauvik-replay 1\nkoniec 3 0 12 koniecHry\n";
  // The server gives the id when it accepts a game, so entries not yet sent, or still being sent,
  // have none.
  if (stav != Stav::caka && stav != Stav::odosiela) p.id = id;
  return p;
}

TEST(PlanOdoslania, the_entries_due_now_go_and_the_alarm_is_set_for_the_earliest_other) {
  // naCeste runs parallel to fronta and marks entries with a request under way. naRade holds
  // positions in fronta, and budikZa is a delay in milliseconds from now, not a time; nullopt
  // means that no alarm is needed.
  struct Pripad {
    const char* co;
    std::vector<PolozkaOdoslania> fronta;
    std::vector<bool> naCeste;
    std::vector<size_t> naRade;
    std::optional<int64_t> budikZa;
  };
  // An entry is due when its time is teraz or earlier, so both teraz and teraz - 1 go now. The
  // alarm looks at the rest: of 30'000 and 2000 it takes 2000, while the entry with 0 is already
  // going. A wait of two hours is cut to 3'600'000, so that alarm comes before the entry is due
  // and the queue has to be planned again.
  const Pripad pripady[] = {
      {"nothing queued", {}, {}, {}, std::nullopt},
      {"new, due and read back mid-send go now",
       {polozka(Stav::caka, 0), polozka(Stav::odosiela, teraz), polozka(Stav::overuje, teraz - 1)},
       {false, false, false},
       {0, 1, 2},
       std::nullopt},
      {"proved and refused never go",
       {polozka(Stav::overene, 0), polozka(Stav::odmietnute, 0)},
       {false, false},
       {},
       std::nullopt},
      {"a request under way is not made twice, and sets no alarm",
       {polozka(Stav::caka, 0), polozka(Stav::overuje, teraz + 5)},
       {true, true},
       {},
       std::nullopt},
      {"the alarm for the earliest waiting entry",
       {polozka(Stav::caka, teraz + 30'000), polozka(Stav::overuje, teraz + 2000),
        polozka(Stav::caka, 0)},
       {false, false, false},
       {2},
       2000},
      {"an hour at most", {polozka(Stav::caka, teraz + 7'200'000)}, {false}, {}, 3'600'000},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.co);
    std::vector<MiestoVoFronte> fronta;
    // The plan works through pointers into p.fronta, which stays unchanged for the whole turn of
    // the loop, so they remain valid.
    for (size_t i = 0; i < p.fronta.size(); ++i) fronta.push_back({&p.fronta[i], p.naCeste[i]});
    const PlanOdoslania plan = naplanuj(fronta, teraz);
    EXPECT_EQ(plan.naRade, p.naRade);
    EXPECT_EQ(plan.budikZa, p.budikZa);
  }
}

TEST(PlanOdoslania, trying_now_makes_every_entry_that_waits_due_and_leaves_verdicts_alone) {
  for (const Stav s :
       {Stav::caka, Stav::odosiela, Stav::overuje, Stav::overene, Stav::odmietnute}) {
    PolozkaOdoslania p = polozka(s, teraz + 60'000);
    // Taken before the call, as the expectations below depend on the state the entry was in.
    const bool caka = cakaNaSiet(p);
    EXPECT_EQ(skusHned(p), caka) << menoStavu(s);
    EXPECT_EQ(p.dalsi, caka ? 0 : teraz + 60'000) << menoStavu(s);
    // The result tells whether anything changed, so a second call finds the time already at 0 and
    // returns false.
    EXPECT_FALSE(skusHned(p)) << menoStavu(s);
  }
}

TEST(PlanOdoslania, a_game_is_sent_with_its_name_and_replay_and_then_asked_about_by_its_id) {
  PolozkaOdoslania p = polozka(Stav::caka, 0);
  const ZiadostOdoslania podanie = ziadostPre(p);
  EXPECT_EQ(podanie.druh, Druh::podanie);
  EXPECT_EQ(podanie.metoda, "POST");
  EXPECT_EQ(podanie.cesta, "api/v1/scores");
  const nlohmann::json telo = nlohmann::json::parse(podanie.telo);
  // Comparing parsed values leaves key order and escaping free, but an extra key would fail. The
  // score is not sent on its own: the server has the replay to take it from.
  EXPECT_EQ(telo, (nlohmann::json{{"name", p.meno}, {"replay", p.zaznam}}));
  // The state changes when the request starts, which is what lets a later answer be matched to the
  // entry waiting for it.
  zacniZiadost(p, podanie.druh);
  EXPECT_EQ(p.stav, Stav::odosiela);
  // Read back after a crash mid-send, it is sent again.
  EXPECT_EQ(ziadostPre(p).druh, Druh::podanie);

  p = polozka(Stav::overuje, 0);
  const ZiadostOdoslania otazka = ziadostPre(p);
  EXPECT_EQ(otazka.druh, Druh::otazka);
  EXPECT_EQ(otazka.metoda, "GET");
  EXPECT_EQ(otazka.cesta, "api/v1/scores/" + id);
  EXPECT_TRUE(otazka.telo.empty());
  zacniZiadost(p, otazka.druh);
  // A question leaves the state as it was, so an entry read back in the middle of one is simply
  // asked about again.
  EXPECT_EQ(p.stav, Stav::overuje);
}

TEST(PlanOdoslania, the_servers_answer_is_read_from_its_status_body_and_retry_after) {
  struct Pripad {
    const char* co;
    int kod;
    std::string telo;
    std::string znovuZa;
    OdpovedServera ocakavana;
  };
  // The expected braces give kod, stav, id, dovod, chyba, poradie, skore and znovuZa. What did not
  // come stays empty, with 0 for the rank and -1 for the score and the pause. Each field is judged
  // by itself: a rank of 99999999999 does not fit 32 bits and is left at 0, but the status beside
  // it is kept. 1e3 is a floating-point number to the JSON library and is not taken as a score. A
  // body that is not a JSON object leaves just the code.
  const Pripad pripady[] = {
      {"accepted",
       202,
       R"({"id":")" + id + R"(","status":"pending"})",
       "",
       {202, "pending", id, "", "", 0, -1, -1}},
      {"proved with rank and score",
       200,
       R"({"id":")" + id + R"(","status":"proved","rank":3,"score":120,"x":[1]})",
       "",
       {200, "proved", id, "", "", 3, 120, -1}},
      {"refused with a reason",
       200,
       R"({"status":"refused","reason":"does not reproduce"})",
       "",
       {200, "refused", "", "does not reproduce", "", 0, -1, -1}},
      {"a refused request",
       400,
       R"({"error":"the name is empty"})",
       "",
       {400, "", "", "", "the name is empty", 0, -1, -1}},
      {"too many, with its pause",
       429,
       R"({"error":"slow down"})",
       "120",
       {429, "", "", "", "slow down", 0, -1, 120}},
      {"a pause that is not whole seconds",
       429,
       "",
       "Wed, 21 Oct 2015 07:28:00 GMT",
       {429, "", "", "", "", 0, -1, -1}},
      {"a proxy's page", 502, "<html>bad gateway</html>", "", {502, "", "", "", "", 0, -1, -1}},
      {"fields of the wrong kind",
       200,
       R"({"status":7,"rank":"3","score":1e3,"id":null})",
       "",
       {200, "", "", "", "", 0, -1, -1}},
      {"a rank beyond any table",
       200,
       R"({"status":"proved","rank":99999999999})",
       "",
       {200, "proved", "", "", "", 0, -1, -1}},
      {"not an object", 200, R"(["proved"])", "", {200, "", "", "", "", 0, -1, -1}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.co);
    const OdpovedServera o = citajOdpovedServera(p.kod, p.telo, p.znovuZa);
    const OdpovedServera& c = p.ocakavana;
    EXPECT_EQ(o.kod, c.kod);
    EXPECT_EQ(o.stav, c.stav);
    EXPECT_EQ(o.id, c.id);
    EXPECT_EQ(o.dovod, c.dovod);
    EXPECT_EQ(o.chyba, c.chyba);
    EXPECT_EQ(o.poradie, c.poradie);
    EXPECT_EQ(o.skore, c.skore);
    EXPECT_EQ(o.znovuZa, c.znovuZa);
  }
  // No answer at all: the network's words, whatever else came.
  const OdpovedServera ziadna = citajOdpovedServera(0, R"({"error":"x"})", "5", "timed out");
  EXPECT_EQ(ziadna.kod, 0);
  EXPECT_EQ(ziadna.chyba, "timed out");
  EXPECT_EQ(ziadna.znovuZa, -1);
}

TEST(PlanOdoslania, an_answer_applies_only_to_the_entry_still_waiting_for_it) {
  // plati says that the answer was applied, nedostupny that the server could not be reached for a
  // send, and ohlasit that the player should now be told of the verdict.
  struct Pripad {
    const char* co;
    Stav predtym;
    bool ohlasene;
    Druh druh;
    OdpovedServera odpoved;
    bool plati, nedostupny, ohlasit;
    Stav potom;
  };
  // A submission's answer fits an entry that is odosiela, a question's one that is overuje; with
  // any other pairing the entry has moved on. In the last row this matters most: applied, the 404
  // would throw away the id and send a proved game again. An unanswered question does not report
  // the server as unavailable, though an unanswered send does.
  const Pripad pripady[] = {
      {"a send answered", Stav::odosiela, false, Druh::podanie,
       citajOdpovedServera(202, R"({"id":")" + id + R"(","status":"pending"})", ""), true, false,
       false, Stav::overuje},
      {"a send unanswered", Stav::odosiela, false, Druh::podanie, citajOdpovedServera(0, "", ""),
       true, true, false, Stav::caka},
      {"a question unanswered", Stav::overuje, false, Druh::otazka, citajOdpovedServera(0, "", ""),
       true, false, false, Stav::overuje},
      {"refused: told once", Stav::odosiela, false, Druh::podanie,
       citajOdpovedServera(400, R"({"error":"bad name"})", ""), true, false, true,
       Stav::odmietnute},
      {"refused, told already", Stav::overuje, true, Druh::otazka,
       citajOdpovedServera(200, R"({"status":"refused","reason":"x"})", ""), true, false, false,
       Stav::odmietnute},
      {"another tab had the send answered", Stav::overuje, false, Druh::podanie,
       citajOdpovedServera(0, "", ""), false, false, false, Stav::overuje},
      {"another tab had the verdict", Stav::overene, false, Druh::otazka,
       citajOdpovedServera(404, "", ""), false, false, false, Stav::overene},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.co);
    PolozkaOdoslania q = polozka(p.predtym, 0);
    q.ohlasene = p.ohlasene;
    const PolozkaOdoslania pred = q;
    const PrijatieOdpovede r = prijmiOdpoved(q, p.druh, p.odpoved, teraz);
    EXPECT_EQ(r.plati, p.plati);
    EXPECT_EQ(r.nedostupny, p.nedostupny);
    EXPECT_EQ(r.ohlasit, p.ohlasit);
    EXPECT_EQ(menoStavu(q.stav), menoStavu(p.potom));
    if (!p.plati) {
      // The whole entry is compared, so a late answer may not even raise the count of tries or
      // move the next one.
      EXPECT_EQ(q, pred);
    }
    if (q.stav == Stav::odmietnute) {
      // Holds whether this answer raised the notice or an earlier one did; the mark is what keeps
      // the same refusal from being told twice.
      EXPECT_TRUE(q.ohlasene);
    }
  }
}

}  // namespace
