// The settings file's values: each key read from its text, a wrong value falling back to its
// default with one line naming it, and the file's shape checked before anything is read.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "session/nastavenia_hodnoty.h"

namespace {

// Runs citajNastavenia over a map that stands in for the file, so each test states just the keys
// it is about. The reader asks for a key by name and gets its text, or nullopt when the map has no
// such key. The messages go into a local vector first, because the reader needs one even when the
// caller passes no hlasenia.
TnastaveniaHry citaj(const std::map<std::string, std::string>& subor,
                     std::vector<std::string>* hlasenia = nullptr) {
  std::vector<std::string> h;
  TnastaveniaHry n = citajNastavenia(
      [&](const char* kluc) -> std::optional<std::string> {
        // An absent key and a key with empty text are different answers. {"online/ponuknute", ""}
        // must reach the reader as a present, wrong value and give a message, while a missing key
        // gives the default silently.
        const auto it = subor.find(kluc);
        if (it == subor.end()) return std::nullopt;
        return it->second;
      },
      h);
  // Assigned, not appended, so the caller's vector ends up with the lines of this reading alone,
  // whatever it held before.
  if (hlasenia != nullptr) *hlasenia = h;
  return n;
}

TEST(Nastavenia, an_empty_file_gives_every_default) {
  std::vector<std::string> hlasenia;
  const TnastaveniaHry n = citaj({}, &hlasenia);
  EXPECT_EQ(n.obtiaznost, 2);
  EXPECT_FALSE(n.prekazkySkryvaju);
  EXPECT_FALSE(n.ukazFPS);
  EXPECT_EQ(n.mierka, 0);
  EXPECT_FALSE(n.celaObrazovka);
  EXPECT_TRUE(n.oznamy);
  EXPECT_TRUE(n.pauzaKedNeaktivne);
  EXPECT_EQ(n.jazyk, "sk");
  EXPECT_FALSE(n.polohaX.has_value());
  EXPECT_TRUE(n.zvuk);
  EXPECT_EQ(n.hlasitost, 100);
  EXPECT_FALSE(n.okolie);
  EXPECT_FALSE(n.online) << "nothing leaves the machine until the player says so";
  EXPECT_EQ(n.adresa, "http://127.0.0.1:8077/");
  EXPECT_FALSE(n.ponuknute);
  // A missing key is not a wrong one: the default comes without any message.
  EXPECT_TRUE(hlasenia.empty());
}

TEST(Nastavenia, every_key_is_read_from_its_text) {
  std::vector<std::string> hlasenia;
  // Each value here differs from the default checked in the test above, so a key that is never
  // read, or is read into another field, fails its check.
  const TnastaveniaHry n = citaj({{"hra/obtiaznost", "3"},
                                  {"hra/prekazkySkryvaju", "true"},
                                  {"obrazovka/ukazFPS", "true"},
                                  {"obrazovka/mierka", "8"},
                                  {"obrazovka/celaObrazovka", "true"},
                                  {"obrazovka/oznamy", "false"},
                                  {"obrazovka/pauzaKedNeaktivne", "false"},
                                  {"jazyk", "en"},
                                  {"okno/x", "-5"},
                                  {"okno/y", "40"},
                                  {"zvuk/zapnuty", "false"},
                                  {"zvuk/hlasitost", "25"},
                                  {"zvuk/okolie", "true"},
                                  {"online/zapnute", "true"},
                                  {"online/adresa", "https://skore.example.org:8443/nauvik/"},
                                  {"online/ponuknute", "true"}},
                                 &hlasenia);
  EXPECT_EQ(n.obtiaznost, 3);
  EXPECT_TRUE(n.prekazkySkryvaju);
  EXPECT_TRUE(n.ukazFPS);
  EXPECT_EQ(n.mierka, 8);
  EXPECT_TRUE(n.celaObrazovka);
  EXPECT_FALSE(n.oznamy);
  EXPECT_FALSE(n.pauzaKedNeaktivne);
  EXPECT_EQ(n.jazyk, "en");
  // The position is optional, and comparing it with a number succeeds only if it holds one, so
  // this also checks that it is present. A negative x is a good value.
  EXPECT_EQ(n.polohaX, -5);
  EXPECT_EQ(n.polohaY, 40);
  EXPECT_FALSE(n.zvuk);
  EXPECT_EQ(n.hlasitost, 25);
  EXPECT_TRUE(n.okolie);
  EXPECT_TRUE(n.online);
  EXPECT_EQ(n.adresa, "https://skore.example.org:8443/nauvik/");
  EXPECT_TRUE(n.ponuknute);
  EXPECT_TRUE(hlasenia.empty());
}

// One key with a text that must be refused. Each pair is read as a file of its own.
struct ZlaHodnota {
  const char* kluc;
  const char* text;
};

TEST(Nastavenia, a_wrong_value_falls_back_to_the_default_with_one_line_naming_it) {
  // The numbers sit just past the ends or are malformed: scale 8 is read in the test above and 9
  // is refused here, volume 100 is the default and 101 is refused. 99999999999 does not fit in 32
  // bits and must be refused, not wrapped. "2x", "50%" and " 2" show that the whole text has to be
  // the number. Switches refuse 1, yes and TRUE, and an address needs http or https, a host and no
  // space.
  const ZlaHodnota pripady[] = {
      {"hra/obtiaznost", "0"},
      {"hra/obtiaznost", "4"},
      {"hra/obtiaznost", "2.0"},
      {"hra/obtiaznost", "dva"},
      {"hra/obtiaznost", ""},
      {"hra/obtiaznost", " 2"},
      {"hra/prekazkySkryvaju", "1"},
      {"hra/prekazkySkryvaju", "yes"},
      {"obrazovka/ukazFPS", "TRUE"},
      {"obrazovka/mierka", "-1"},
      {"obrazovka/mierka", "9"},
      {"obrazovka/mierka", "99999999999"},
      {"obrazovka/mierka", "2x"},
      {"obrazovka/celaObrazovka", "ano"},
      {"obrazovka/oznamy", "0"},
      {"obrazovka/pauzaKedNeaktivne", ""},
      {"jazyk", "de"},
      {"jazyk", "SK"},
      {"jazyk", "en,sk"},
      {"zvuk/zapnuty", "off"},
      {"zvuk/hlasitost", "101"},
      {"zvuk/hlasitost", "50%"},
      {"zvuk/okolie", "2"},
      {"online/zapnute", "ano"},
      {"online/ponuknute", ""},
      {"online/adresa", "127.0.0.1:8077"},
      {"online/adresa", "ftp://example.org/"},
      {"online/adresa", "http://"},
      {"online/adresa", "http:///x"},
      {"online/adresa", "http://a b/"},
      {"online/adresa", "javascript:alert(1)"},
  };
  // Taken from the type itself, so the loop repeats no default. The values are pinned by the test
  // of the empty file.
  const TnastaveniaHry predvolene;
  for (const ZlaHodnota& p : pripady) {
    std::vector<std::string> hlasenia;
    const TnastaveniaHry n = citaj({{p.kluc, p.text}}, &hlasenia);
    // All these fields are compared for every pair, not just the one the key belongs to, so a
    // wrong value that disturbs a neighbouring setting is caught as well.
    EXPECT_EQ(n.obtiaznost, predvolene.obtiaznost) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.prekazkySkryvaju, predvolene.prekazkySkryvaju) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.ukazFPS, predvolene.ukazFPS) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.mierka, predvolene.mierka) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.celaObrazovka, predvolene.celaObrazovka) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.oznamy, predvolene.oznamy) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.pauzaKedNeaktivne, predvolene.pauzaKedNeaktivne) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.jazyk, predvolene.jazyk) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.zvuk, predvolene.zvuk) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.hlasitost, predvolene.hlasitost) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.okolie, predvolene.okolie) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.online, predvolene.online) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.adresa, predvolene.adresa) << p.kluc << "=" << p.text;
    EXPECT_EQ(n.ponuknute, predvolene.ponuknute) << p.kluc << "=" << p.text;
    // Stops the test if the count is wrong, because the checks below index hlasenia[0], which an
    // empty vector does not have.
    ASSERT_EQ(hlasenia.size(), 1u) << p.kluc << "=" << p.text;
    EXPECT_NE(hlasenia[0].find(p.kluc), std::string::npos) << hlasenia[0];
    // The value is looked for together with its quotes. Searching for an empty text alone would
    // succeed in any message, while "" in quotes has to be really there.
    EXPECT_NE(hlasenia[0].find(std::string("\"") + p.text + "\""), std::string::npos)
        << hlasenia[0];
  }
}

TEST(Nastavenia, a_wrong_value_leaves_the_other_keys_read) {
  std::vector<std::string> hlasenia;
  // The bad key is asked for along with two good ones: 7 falls back to 2, the other two keep their
  // values, and the single message shows that good keys add none.
  const TnastaveniaHry n =
      citaj({{"hra/obtiaznost", "7"}, {"obrazovka/ukazFPS", "true"}, {"jazyk", "en"}}, &hlasenia);
  EXPECT_EQ(n.obtiaznost, 2);
  EXPECT_TRUE(n.ukazFPS);
  EXPECT_EQ(n.jazyk, "en");
  EXPECT_EQ(hlasenia.size(), 1u);
}

TEST(Nastavenia, the_language_is_slovak_english_or_the_desktops) {
  // The word "system" is kept as it is; no actual language is put in its place at this stage. The
  // match is exact, so "System" is a wrong value and gives "sk".
  EXPECT_EQ(citaj({{"jazyk", "system"}}).jazyk, "system");
  EXPECT_EQ(citaj({{"jazyk", "en"}}).jazyk, "en");
  EXPECT_EQ(citaj({{"jazyk", "System"}}).jazyk, "sk");
}

TEST(Nastavenia, a_position_is_used_only_whole) {
  // One coordinate alone is no position: with y missing or unreadable, a good x is dropped too.
  // Code that finds polohaX set can therefore expect polohaY.
  EXPECT_FALSE(citaj({{"okno/x", "10"}}).polohaX.has_value());
  EXPECT_FALSE(citaj({{"okno/x", "10"}, {"okno/y", "nie"}}).polohaX.has_value());
  EXPECT_EQ(citaj({{"okno/x", "10"}, {"okno/y", "20"}}).polohaY, 20);
}

// A file's whole text and the text that must remain of it, compared byte for byte.
struct TvarSuboru {
  const char* obsah;
  const char* dobre;  // what is kept
};

TEST(Nastavenia, a_damaged_line_of_a_settings_file_is_dropped_and_the_rest_kept) {
  // Good lines come back unchanged, with their comments, blank lines, spaces around the equals
  // sign and CRLF ends. The one addition is a line end after a last line that lacks it: "jazyk=en"
  // becomes "jazyk=en\n".
  const TvarSuboru pripady[] = {
      {"", ""},
      {"[hra]\nobtiaznost=3\n", "[hra]\nobtiaznost=3\n"},
      {"; comment\n# comment\n\n[obrazovka]\r\nmierka = 2\r\n",
       "; comment\n# comment\n\n[obrazovka]\r\nmierka = 2\r\n"},
      {"jazyk=en", "jazyk=en\n"},
      {"[hra]\nobtiaznost\nskryvaju=true\n", "[hra]\nskryvaju=true\n"},
      {"{\"hra\": {\"obtiaznost\": 3}}\n", ""},
      // Keys under a broken section would land in the section before it.
      {"[obrazovka]\nmierka=1\n[hra\nobtiaznost=3\n[zvuk]\nokolie=true\n",
       "[obrazovka]\nmierka=1\n[zvuk]\nokolie=true\n"},
      {"[hra]\n=3\n", "[hra]\n=3\n"},  // how QSettings writes the key "hra/"
      {"[obrazovka]\nmierka=1\nukazFPS=true\nzl\xff\x01e", "[obrazovka]\nmierka=1\nukazFPS=true\n"},
  };
  for (const TvarSuboru& p : pripady) {
    const RiadkyNastaveni r = precitajRiadky(p.obsah);
    EXPECT_EQ(r.dobre, p.dobre) << p.obsah;
    // The message and the count must agree: there is a message exactly when at least one line was
    // dropped.
    EXPECT_EQ(r.chyba.empty(), r.zlych == 0) << p.obsah;
  }
  const RiadkyNastaveni r = precitajRiadky("[hra]\nobtiaznost=3\nzle\n[a\nb=1\n");
  EXPECT_EQ(r.chyba, "line 3 is neither [section] nor key=value");
  EXPECT_EQ(r.zlych, 3);
  // The length is given explicitly, since a view made from a plain C string would end at the first
  // NUL and the damaged line would never be seen whole.
  const RiadkyNastaveni nul = precitajRiadky(std::string_view("a=1\nb=\0\x01\nc=2\n", 14));
  EXPECT_EQ(nul.dobre, "a=1\nc=2\n");
  EXPECT_EQ(nul.chyba, "line 2 is not text (a NUL byte)");
}

}  // namespace
