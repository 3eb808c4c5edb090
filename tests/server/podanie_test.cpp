/*
 * Checks what a submission must pass before its game is judged: the player's name, the JSON body
 * around name and replay, and the difficulty a game counts for. The tables pair an input with a
 * fragment of the expected reason, so the wording may change around that fragment. The later tests
 * build small replays as text and compare what is derived from them: the id, the number of ticks
 * and the easiest difficulty.
 */
#include "server/podanie.h"

#include <gtest/gtest.h>

#include <sstream>

#include "replay/zaznam.h"
#include "server/dokaz.h"

namespace {

TEST(MenoHraca, PrintableUtf8OfOneTo32CharactersPassesAndEverythingElseIsNamed) {
  struct Pripad {
    std::string meno;
    bool platne;
    std::string chyba;  // a part of the reason
  };
  // Length is counted in characters: 32 two-byte letters make 64 bytes and still pass, while 33
  // plain ones do not. The literal with the right-to-left override is split before "def" because
  // d, e and f are hexadecimal digits and would be read as part of the \xae escape.
  const Pripad pripady[] = {
      {"Jozko", true, ""},
      {"<script>alert(1)</script>", true, ""},  // shown escaped, not refused
      {"Robert'); DROP TABLE podania;--", true, ""},
      {std::string(32, 'a'), true, ""},
      {"\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e"
       "\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e\u017e"
       "\u017e\u017e",
       true, ""},  // 32 characters of two bytes each
      {"\xf0\x9f\x90\x9f fish", true, ""},
      {std::string(33, 'a'), false, "33 characters"},
      {"", false, "empty"},
      {"   ", false, "empty"},
      {"a\nb", false, "control"},
      {"a\tb", false, "control"},
      {std::string("a\0b", 3), false, "control"},
      {"a\x7f", false, "control"},
      {"a\xc2\x85", false, "control"},          // NEL
      {"a\xe2\x80\xa8", false, "control"},      // line separator
      {"abc\xe2\x80\xae" "def", false, "control"},  // right-to-left override
      {"\xe2\x80\x8b", false, "control"},           // zero-width space
      {"a\xff", false, "UTF-8"},
      {"\xc0\xaf", false, "UTF-8"},          // overlong '/'
      {"\xed\xa0\x80", false, "UTF-8"},      // a surrogate
      {"\xf4\x90\x80\x80", false, "UTF-8"},  // beyond U+10FFFF
      {"ab\xe2\x82", false, "UTF-8"},        // cut short
  };
  for (const Pripad& p : pripady) {
    std::string chyba;
    EXPECT_EQ(platneMeno(p.meno, chyba), p.platne) << p.meno;
    // The reason is compared only for names that should be refused.
    EXPECT_TRUE(p.platne || chyba.find(p.chyba) != std::string::npos) << p.meno << ": " << chyba;
  }
}

TEST(Podanie, AMalformedBodyIsRefusedWithItsReason) {
  // The NULs are written as JSON escapes, so they exist only once the body has been parsed, and
  // the checks on the decoded strings have to find them. The 10,000 nested brackets are valid
  // JSON, and are refused for being an array.
  const std::pair<std::string, std::string> pripady[] = {
      {"", "not JSON"},
      {"{\"name\": \"a\", \"replay\": ", "not JSON"},
      {"[1, 2]", "JSON object"},
      {"\"text\"", "JSON object"},
      {"{\"replay\": \"x\"}", "'name' is missing"},
      {"{\"name\": \"a\"}", "'replay' is missing"},
      {"{\"name\": 5, \"replay\": \"x\"}", "'name' must be a string, not number"},
      {"{\"name\": \"a\", \"replay\": [\"x\"]}", "'replay' must be a string, not array"},
      {"{\"name\": null, \"replay\": \"x\"}", "'name' must be a string, not null"},
      {"{\"name\": \"a\", \"replay\": \"\"}", "'replay' is empty"},
      {"{\"name\": \"a\", \"replay\": \"nauvik-replay 1\\u0000\"}", "NUL"},
      {"{\"name\": \"a\\u0000b\", \"replay\": \"x\"}", "control"},
      {"{\"name\": \"a\xff\", \"replay\": \"x\"}", "not JSON"},
      {"{\"name\": \"a\", \"replay\": \"x\", \"n\": 5e854775807}", "number overflow"},
      {std::string(10000, '[') + std::string(10000, ']'), "JSON object"},
  };
  for (const auto& [telo, dovod] : pripady) {
    Tpodanie podanie;
    std::string chyba;
    EXPECT_FALSE(citajPodanie(telo, podanie, chyba)) << telo;
    EXPECT_NE(chyba.find(dovod), std::string::npos) << telo.substr(0, 80) << ": " << chyba;
  }
}

// Starts at difficulty 2, drops to 1 at tick 40 and rises to 3 at tick 60, so the game counts as
// 1; its last line gives the 100 ticks.
constexpr const char* kratkaHra =
    "nauvik-replay 1\n"
    "semienko 5\nobtiaznost 2\nskryvaju 0\nskore 0\nzivoty 3\nzomrel 0\n"
    "1 nova\n2 keys down\n40 obtiaznost 1\n60 obtiaznost 3\n"
    "100 koniec 1 0 0 koniecHry\n";

TEST(Podanie, AReplayIsKeptAsTheGameWritesItSoOneGameIsOneIdHoweverItWasSent) {
  // Only line feeds are escaped, so the text passed in must hold no quotes, backslashes or other
  // control characters.
  auto podaj = [](const std::string& zaznam) {
    std::string telo = "{\"name\": \"a\", \"replay\": \"";
    for (char c : zaznam) telo += c == '\n' ? std::string("\\n") : std::string(1, c);
    telo += "\"}";
    Tpodanie podanie;
    std::string chyba;
    EXPECT_TRUE(citajPodanie(telo, podanie, chyba)) << chyba;
    return podanie;
  };
  const Tpodanie prve = podaj(kratkaHra);
  EXPECT_TRUE(platneId(prve.id));
  EXPECT_EQ(prve.tiky, 100);
  EXPECT_EQ(prve.obtiaznost, 1);

  std::string sKomentarom = kratkaHra;
  sKomentarom.insert(sKomentarom.find("2 keys"), "# sent by hand\n\n");
  // The added comment and blank line vanish when the replay is written out again, so the id stays
  // the same.
  EXPECT_EQ(podaj(sKomentarom).id, prve.id);
  // What does not read as a replay is kept as sent; the proof says why it is refused.
  const Tpodanie cudzie = podaj("GIF89a garbage");
  EXPECT_EQ(cudzie.zaznam, "GIF89a garbage");
  EXPECT_NE(cudzie.id, prve.id);
}

TEST(ObtiaznostHry, TheEasiestDifficultyInEffectDuringAnyTickCounts) {
  // The commands given go between the start at tick 1 and the end at tick 100, so they must be in
  // tick order and within that range.
  auto zaznam = [](const std::string& prikazy) {
    std::istringstream vstup(std::string("nauvik-replay 1\nsemienko 5\nobtiaznost 3\nskryvaju 0\n"
                                         "skore 0\nzivoty 3\nzomrel 0\n1 nova\n") +
                             prikazy + "100 koniec 1 0 0 koniecHry\n");
    Tzaznam z;
    ChybaSkriptu chyba;
    EXPECT_TRUE(citajZaznam(vstup, z, chyba)) << chyba.sprava;
    return z;
  };
  EXPECT_EQ(obtiaznostHry(zaznam("")), 3);
  EXPECT_EQ(obtiaznostHry(zaznam("50 obtiaznost 1\n")), 1);
  // Difficulty 1 holds for tick 50 alone, and one tick is enough.
  EXPECT_EQ(obtiaznostHry(zaznam("50 obtiaznost 1\n51 obtiaznost 3\n")), 1);
  // Replaced before the tick it would first have been in effect for: never played under.
  EXPECT_EQ(obtiaznostHry(zaznam("1 obtiaznost 1\n1 obtiaznost 3\n")), 3);
  EXPECT_EQ(obtiaznostHry(zaznam("1 obtiaznost 2\n")), 2);
  // A change on the very tick the game ends still counts.
  EXPECT_EQ(obtiaznostHry(zaznam("100 obtiaznost 1\n")), 1);
}

}  // namespace
