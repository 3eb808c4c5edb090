// The player's keys: names read and written, an action's text, who holds a key, and the
// settings file's texts read with a wrong or clashing entry falling back to the game's keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/ukazka.h"
#include "session/klavesy_hraca.h"
#include "session/nastavenia_hodnoty.h"
#include "session/virtualne_kody.h"

namespace {

// Reading back the same code also proves that no two codes share a name. Code 0 is left out, as it
// marks an empty slot.
TEST(KlavesyHraca, every_named_code_reads_back_from_its_name_in_any_case) {
  // Counts the named codes, since codes without a name are skipped: if nazovKlavesy named nothing,
  // the loop would pass without checking anything.
  int pomenovane = 0;
  for (int kod = 1; kod < 256; ++kod) {
    const std::string meno = nazovKlavesy(static_cast<uint8_t>(kod));
    if (meno.empty()) continue;
    ++pomenovane;
    EXPECT_EQ(kodKlavesy(meno), kod) << meno;
    std::string male = meno;
    // tolower is undefined for negative values, so the char goes through unsigned char first.
    for (char& c : male) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(kodKlavesy(male), kod) << male;
    // An action's keys are written with spaces between them, and such a name would be read as two
    // keys.
    EXPECT_EQ(meno.find(' '), std::string::npos) << "a name with a space cannot be listed";
  }
  // Letters, digits, the keypad and F1..F24 at least.
  EXPECT_GT(pomenovane, 26 + 10 + 10 + 24);
}

// A text is taken whole or refused whole: one bad, repeated or surplus name gives nullopt and not
// the keys read so far.
TEST(KlavesyHraca, an_actions_text_is_one_to_three_known_keys_none_twice) {
  struct Pripad {
    std::string text;
    std::optional<KlavesyAkcie> klavesy;
  };
  // The refused rows sit at the limits: "K Up Num8 W" has a fourth key, "K k" names one key twice,
  // and F25 and Num10 lie one past the last. The last row gives its length of 2, as the zero byte
  // would otherwise end the string at "K".
  const Pripad pripady[] = {
      {"K Up Num8", KlavesyAkcie{vk::pismenoK, vk::hore, vk::numericka0 + 8}},
      {"w", KlavesyAkcie{'W', 0, 0}},
      {"  Space   Z ", KlavesyAkcie{vk::medzera, vk::pismenoZ, 0}},
      {"Esc", KlavesyAkcie{vk::esc, 0, 0}},
      {"F24 Ctrl", KlavesyAkcie{vk::f1 + 23, vk::ctrl, 0}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"K Up Num8 W", std::nullopt},
      {"K k", std::nullopt},
      {"Hore", std::nullopt},
      {"F25", std::nullopt},
      {"Num10", std::nullopt},
      {"K,Up", std::nullopt},
      {"K\tUp", std::nullopt},
      {std::string("K\0", 2), std::nullopt},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(citajKlavesyAkcie(p.text), p.klavesy) << '"' << ukazka(p.text) << '"';
    if (p.klavesy) {
      // The keys are compared and not the text, which may change on the way: "w" is written back
      // as "W".
      EXPECT_EQ(citajKlavesyAkcie(textKlavesAkcie(*p.klavesy)), p.klavesy);
    }
  }
}

TEST(KlavesyHraca, the_games_own_keys_are_those_the_help_text_names_and_no_key_does_two_things) {
  const TklavesyHraca k = TklavesyHraca::predvolene();
  // Indexed by the value of AkciaHraca, so the rows must stand in the enum's order.
  const char* const texty[pocetAkcii] = {"K Up Num8", "J Down Num2", "H Left Num4", "L Right Num6",
                                         "Z Space",   "Ctrl",        "Esc",         "F2"};
  for (int a = 0; a < pocetAkcii; ++a) {
    EXPECT_EQ(textKlavesAkcie(k.akcie[a]), texty[a]) << nazovAkcie(static_cast<AkciaHraca>(a));
    for (uint8_t kod : k.akcie[a]) {
      if (kod != 0) {
        // An action's own key is no collision with itself, so a key is reported here only if
        // another action holds it too.
        EXPECT_FALSE(koliziaKlavesy(k, static_cast<AkciaHraca>(a), kod));
      }
    }
  }
  EXPECT_EQ(koliziaKlavesy(k, AkciaHraca::dole, vk::hore), AkciaHraca::hore);
  EXPECT_EQ(koliziaKlavesy(k, AkciaHraca::hore, vk::esc), AkciaHraca::pauza);
  EXPECT_EQ(koliziaKlavesy(k, AkciaHraca::hore, 'W'), std::nullopt);
  EXPECT_EQ(k.akciaKlavesy(vk::medzera), AkciaHraca::zbran);
  EXPECT_EQ(klucAkcie(AkciaHraca::zmenaZbrane), "klavesy/zmenaZbrane");
}

// The actions not named in ocakavane must have the game's own keys, so a row lists only what
// differs from them.
struct PripadSuboru {
  const char* nazov;
  std::vector<std::pair<AkciaHraca, std::string>> subor;
  std::vector<std::pair<AkciaHraca, std::string>> ocakavane;  // the rest: the game's own
  std::vector<std::string> hlasenia;                          // a piece of each line said
};

TEST(KlavesyHraca, the_files_texts_are_read_and_a_bad_one_falls_back_to_the_games_keys) {
  using enum AkciaHraca;
  // Two rules decide a clash. Between two texts of the file the earlier action wins, so "S Up"
  // after "W Up" sends dole back to "J Down Num2". Against a default the file wins and only the
  // clashing key is lost: with K given to vlavo, hore keeps "Up Num8".
  const PripadSuboru pripady[] = {
      {"none", {}, {}, {}},
      {"WASD",
       {{hore, "W"}, {dole, "S"}, {vlavo, "A"}, {vpravo, "D"}},
       {{hore, "W"}, {dole, "S"}, {vlavo, "A"}, {vpravo, "D"}},
       {}},
      {"a wrong text keeps the rest",
       {{hore, "W"}, {dole, "Sx"}, {pauza, "P"}},
       {{hore, "W"}, {pauza, "P"}},
       {"klavesy/dole = \"Sx\" is not"}},
      {"the second of two actions taking one key falls back",
       {{hore, "W Up"}, {dole, "S Up"}},
       {{hore, "W Up"}},
       {"klavesy/dole = \"S Up\" takes a key of klavesy/hore"}},
      {"the game's own keys give way to the player's",
       {{vlavo, "K Left"}},
       {{vlavo, "K Left"}, {hore, "Up Num8"}},
       {}},
      {"an action whose keys are all taken has none, said",
       {{hore, "F2"}},
       {{hore, "F2"}, {novaHra, ""}},
       {"klavesy/novaHra: its keys are all taken"}},
      {"a control character is shown escaped",
       {{zbran, "Z\x1b[2J"}},
       {},
       {"klavesy/zbran = \"Z\\x1b[2J\""}},
  };
  for (const PripadSuboru& p : pripady) {
    SCOPED_TRACE(p.nazov);
    std::array<std::optional<std::string>, pocetAkcii> texty;
    // An action the row does not name stays nullopt, which stands for an entry missing from the
    // file, not an empty one.
    for (const auto& [a, t] : p.subor) texty[static_cast<int>(a)] = t;
    std::vector<std::string> hlasenia;
    const TklavesyHraca k = citajKlavesyHraca(texty, hlasenia);
    TklavesyHraca ocakavane = TklavesyHraca::predvolene();
    // An empty text stands for no keys at all. It cannot go through citajKlavesyAkcie, which
    // refuses it with nullopt.
    for (const auto& [a, t] : p.ocakavane)
      ocakavane[a] = t.empty() ? KlavesyAkcie{} : *citajKlavesyAkcie(t);
    for (int a = 0; a < pocetAkcii; ++a)
      EXPECT_EQ(textKlavesAkcie(k.akcie[a]), textKlavesAkcie(ocakavane.akcie[a]))
          << nazovAkcie(static_cast<AkciaHraca>(a));
    // An ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ(hlasenia.size(), p.hlasenia.size());
    for (size_t i = 0; i < hlasenia.size(); ++i)
      EXPECT_NE(hlasenia[i].find(p.hlasenia[i]), std::string::npos) << hlasenia[i];
  }
}

TEST(KlavesyHraca, the_settings_read_the_keys_and_a_damaged_entry_keeps_the_others) {
  std::vector<std::string> hlasenia;
  const TnastaveniaHry n = citajNastavenia(
      [](const char* kluc) -> std::optional<std::string> {
        if (std::string(kluc) == "klavesy/dole") return "S";
        // A byte that is no key's name: hore must fall back to its defaults with one message,
        // while dole is still read.
        if (std::string(kluc) == "klavesy/hore") return "\xfe";
        return std::nullopt;
      },
      hlasenia);
  EXPECT_EQ(textKlavesAkcie(n.klavesy[AkciaHraca::dole]), "S");
  EXPECT_EQ(textKlavesAkcie(n.klavesy[AkciaHraca::hore]), "K Up Num8");
  ASSERT_EQ(hlasenia.size(), 1u);
  EXPECT_NE(hlasenia[0].find("klavesy/hore"), std::string::npos);
}

}  // namespace
