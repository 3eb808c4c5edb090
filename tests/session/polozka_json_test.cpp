// A queued game as the page keeps it in localStorage: read back as written in every state,
// entries the page wrote before this form still read, damaged ones refused with the key at
// fault.

#include "session/polozka_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Stav = PolozkaOdoslania::Stav;

// Thirty-two lowercase hex digits, a form the reader accepts; the damaged cases below show it
// refusing "XYZ".
const std::string id = "0123456789abcdef0123456789abcdef";

// Builds one filled-in entry for the given state, which the tests then alter. The name carries
// markup, quotes, a newline and a two-byte UTF-8 letter, so writing it only reads back right if
// the JSON escaping does. In that literal \xbe ends at the k because k is no hex digit; a letter
// from a to f there would be taken into the escape.
PolozkaOdoslania polozka(Stav stav) {
  PolozkaOdoslania p;
  p.meno = "<b>Jo\xc5\xbeko</b> \"x\"\n";
  p.stav = stav;
  p.skore = 12;
  p.level = 3;
  p.obtiaznost = 1;
  p.datum = "2026-12-17T21:00:00";
  p.zaznam = "nauvik-replay 1\npravidla 1\nkoniec 3 0 12 koniecHry\n";
  // An entry that is waiting or being sent has no id yet. From overuje on it needs one here, as
  // the reader refuses an overuje entry without it.
  if (stav != Stav::caka && stav != Stav::odosiela) p.id = id;
  return p;
}

// Writes an entry in each of the five states, reads the text back and compares the whole struct,
// so a field lost or changed on either side fails in the state named by the trace.
TEST(PolozkaJson, an_entry_reads_back_as_written_and_drops_its_replay_once_it_has_a_verdict) {
  for (const Stav s :
       {Stav::caka, Stav::odosiela, Stav::overuje, Stav::overene, Stav::odmietnute}) {
    SCOPED_TRACE(std::string(menoStavu(s)));
    PolozkaOdoslania p = polozka(s);
    // The reason and the rank are set only with the verdict they belong to, odmietnute and
    // overene; the other states must read back with them empty and zero.
    p.dovod = s == Stav::odmietnute ? "does not reproduce at tick 5" : "";
    p.poradie = s == Stav::overene ? 4 : 0;
    p.pokusy = 2;
    // Too large for 32 bits, so a narrowing in the writer or the reader would break the equality
    // below.
    p.dalsi = 1'800'000'000'000;
    p.ohlasene = s == Stav::odmietnute;
    const CitaniePolozky c = citajPolozkuJson(zapisPolozkuJson(p));
    ASSERT_TRUE(c.polozka) << c.chyba;
    // The expected copy loses its replay only now, after the text was written from the full entry.
    // Cleared any earlier, the comparison could not show that the round trip itself drops it.
    if (s == Stav::overene || s == Stav::odmietnute) p.zaznam.clear();
    EXPECT_EQ(*c.polozka, p);
  }
}

TEST(PolozkaJson, entries_the_page_wrote_before_read_as_due_now) {
  struct Pripad {
    // The texts are raw strings, so \n in them stays a backslash and an n, the JSON escape, and
    // not a line break that JSON forbids inside a string.
    const char* text;
    Stav stav;
    int32_t poradie;
    bool ohlasene;
  };
  // As JSON.stringify wrote them: no pokusy, no dalsi, the replay gone after the verdict.
  const Pripad pripady[] = {
      {R"({"verzia":1,"meno":"Jozko","skore":12,"level":3,"obtiaznost":2,)"
       R"("datum":"2026-01-02T10:11:12","stav":"caka","zaznam":"nauvik-replay 1\n"})",
       Stav::caka, 0, false},
      {R"({"verzia":1,"meno":"Jozko","skore":12,"level":3,"obtiaznost":2,)"
       R"("datum":"2026-01-02T10:11:12","stav":"odosiela","zaznam":"nauvik-replay 1\n"})",
       Stav::odosiela, 0, false},
      {R"({"verzia":1,"meno":"Jozko","skore":12,"level":3,"obtiaznost":2,)"
       R"("datum":"2026-01-02T10:11:12","stav":"overuje","zaznam":"nauvik-replay 1\n",)"
       R"("id":"0123456789abcdef0123456789abcdef"})",
       Stav::overuje, 0, false},
      {R"({"verzia":1,"meno":"Jozko","skore":12,"level":3,"obtiaznost":2,)"
       R"("datum":"2026-01-02T10:11:12","stav":"overene",)"
       R"("id":"0123456789abcdef0123456789abcdef","poradie":7})",
       Stav::overene, 7, false},
      {R"({"verzia":1,"meno":"Jozko","skore":12,"level":3,"obtiaznost":2,)"
       R"("datum":"2026-01-02T10:11:12","stav":"odmietnute","dovod":"HTTP 413","ohlasene":true})",
       Stav::odmietnute, 0, true},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.text);
    const CitaniePolozky c = citajPolozkuJson(p.text);
    // Leaves the test when nothing was read, as the lines below look into the optional.
    ASSERT_TRUE(c.polozka) << c.chyba;
    EXPECT_EQ(c.polozka->meno, "Jozko");
    EXPECT_EQ(c.polozka->stav, p.stav);
    EXPECT_EQ(c.polozka->datum, "2026-01-02T10:11:12");
    EXPECT_EQ(c.polozka->poradie, p.poradie);
    EXPECT_EQ(c.polozka->ohlasene, p.ohlasene);
    // Neither key stands in these texts, so both must come out as zero and not as an error.
    EXPECT_EQ(c.polozka->pokusy, 0);
    EXPECT_EQ(c.polozka->dalsi, 0);
  }
}

// Nearly every case makes one edit to a good text, so the message can be tied to the one key that
// was changed.
TEST(PolozkaJson, a_damaged_entry_is_refused_with_the_key_at_fault) {
  const std::string dobra = zapisPolozkuJson(polozka(Stav::caka));
  // Works on a fresh copy of the good text each time, so edits do not add up, and changes only the
  // first match. The searched pieces rely on the writer's exact spacing and commas; if that form
  // changes, the check on kde reports the piece not found, and a case does not silently run on the
  // undamaged text.
  const auto nahrad = [&dobra](const std::string& co, const std::string& cim) {
    std::string t = dobra;
    const size_t kde = t.find(co);
    EXPECT_NE(kde, std::string::npos) << co;
    return kde == std::string::npos ? t : t.replace(kde, co.size(), cim);
  };
  struct Pripad {
    std::string text;
    // A part of the message to look for, not the whole of it.
    const char* chyba;
  };
  // A key is given a wrong value by slipping a new pair in front of the old value: "meno": becomes
  // "meno":7,"x": and the old name then belongs to the unknown key x. The text stays valid JSON,
  // so the refusal comes from meno and not from the parser.
  const Pripad pripady[] = {
      {"", "not JSON"},
      {dobra.substr(0, dobra.size() / 2), "not JSON"},
      {"[1,2]", "not a JSON object"},
      {nahrad(R"("verzia":1)", R"("verzia":2)"), "verzia"},
      {nahrad(R"("verzia":1,)", ""), "verzia"},
      {nahrad(R"("stav":"caka")", R"("stav":"hotovo")"), "stav"},
      {nahrad(R"("meno":)", R"("meno":7,"x":)"), "meno"},
      {nahrad(R"("obtiaznost":1)", R"("obtiaznost":4)"), "obtiaznost"},
      {nahrad(R"("skore":12)", R"("skore":12.5)"), "skore"},
      {nahrad(R"("level":3,)", ""), "level"},
      {nahrad(R"("datum":)", R"("datum":null,"x":)"), "datum"},
      {nahrad(R"("zaznam":)", R"("zaznamx":)"), "zaznam"},
      {nahrad(R"("stav":"caka")", R"("stav":"overuje")"), "needs its id"},
      {nahrad(R"("stav":"caka")", R"("stav":"caka","id":"XYZ")"), "id"},
      {nahrad(R"("pokusy":0)", R"("pokusy":-1)"), "pokusy"},
      {nahrad(R"("dalsi":0)", R"("dalsi":"soon")"), "dalsi"},
      {nahrad(R"("stav":"caka")", R"("stav":"caka","ohlasene":1)"), "ohlasene"},
  };
  for (const Pripad& p : pripady) {
    const CitaniePolozky c = citajPolozkuJson(p.text);
    EXPECT_FALSE(c.polozka) << p.text;
    EXPECT_NE(c.chyba.find(p.chyba), std::string::npos) << p.text << ": " << c.chyba;
  }
  // A key of a later version is passed over.
  EXPECT_TRUE(citajPolozkuJson(nahrad(R"("verzia":1,)", R"("verzia":1,"nove":[1],)")).polozka);
}

}  // namespace
