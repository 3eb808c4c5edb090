// The page's stored settings: every entry today's page writes read back, a damaged entry left
// whole at the defaults with its reason, and what is written read again.

#include "session/nastavenia_stranky.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NastaveniaStranky, the_games_entry_is_read_whole_or_not_at_all) {
  // The defaults here equal those of TnastaveniaHry. A refused row therefore names just its text
  // and false, and the checks then require every setting to be untouched, including those that
  // stood before the damaged value.
  struct Pripad {
    std::string json;
    bool dobre;
    int obtiaznost = 2;
    bool skryvaju = false;
    bool fps = false;
    bool oznamy = true;
  };
  // The stored vidiZaPrekazky is the opposite of prekazkySkryvaju, so false is read as true. A
  // missing oznamy keeps its default, but a null one spoils the entry. Whole numbers may be
  // written as 1.0 or 2.0, and unknown keys are passed over.
  const Pripad pripady[] = {
      {R"({"verzia":1,"obtiaznost":3,"vidiZaPrekazky":false,"ukazFPS":true,"oznamy":false})", true,
       3, true, true, false},
      {R"({"verzia":1,"obtiaznost":1,"vidiZaPrekazky":true,"ukazFPS":false})", true, 1},
      {R"( {"verzia":1.0,"obtiaznost":2.0,"vidiZaPrekazky":true,"ukazFPS":false,"x":[]} )", true},
      {R"({"verzia":2,"obtiaznost":2,"vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"obtiaznost":2,"vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":4,"vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":0,"vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":2.5,"vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":"2","vidiZaPrekazky":true,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":2,"vidiZaPrekazky":1,"ukazFPS":false})", false},
      {R"({"verzia":1,"obtiaznost":2,"vidiZaPrekazky":true})", false},
      {R"({"verzia":1,"obtiaznost":2,"vidiZaPrekazky":true,"ukazFPS":false,"oznamy":null})", false},
      {R"([1,2,3])", false},
      {R"(null)", false},
      {R"({"verzia":1,"obtiaznost":2,)", false},
      {"", false},
  };
  for (const Pripad& p : pripady) {
    TnastaveniaHry n;
    n.hlasitost = 50;  // another entry's: left alone
    const std::optional<std::string> chyba = citajNastaveniaStranky(p.json, n);
    // The result is the reason for a refusal, so an empty one means that the entry was read.
    EXPECT_EQ(!chyba, p.dobre) << p.json << ": " << chyba.value_or("read");
    EXPECT_EQ(n.obtiaznost, p.obtiaznost) << p.json;
    EXPECT_EQ(n.prekazkySkryvaju, p.skryvaju) << p.json;
    EXPECT_EQ(n.ukazFPS, p.fps) << p.json;
    EXPECT_EQ(n.oznamy, p.oznamy) << p.json;
    EXPECT_EQ(n.hlasitost, 50) << p.json;
  }
  TnastaveniaHry n;
  // Two more keys are missing from this text, yet the difficulty is what gets reported: it is
  // checked before them.
  EXPECT_EQ(citajNastaveniaStranky(R"({"verzia":1,"obtiaznost":9})", n),
            "obtiaznost is not 1, 2 or 3");
}

TEST(NastaveniaStranky, the_sounds_entry_lands_on_the_nearest_step_of_the_menu) {
  struct Pripad {
    std::string json;
    bool dobre;
    bool zapnuty = true;
    int hlasitost = 100;
    bool okolie = false;
  };
  // The steps are 25, 50, 75 and 100. 60 is 10 from 50 and 15 from 75, so it becomes 50; 63 is 13
  // from 50 and 12 from 75, so it becomes 75. Zero rises to 25, since silence is the task of
  // zapnuty. Values outside 0 to 100 are refused, not pulled back into range, and so is 62.5,
  // which is not whole. All three keys are required.
  const Pripad pripady[] = {
      {R"({"zapnuty":false,"hlasitost":25,"okolie":true})", true, false, 25, true},
      {R"({"zapnuty":true,"hlasitost":60,"okolie":false})", true, true, 50},
      {R"({"zapnuty":true,"hlasitost":63,"okolie":false})", true, true, 75},
      {R"({"zapnuty":true,"hlasitost":0,"okolie":false})", true, true, 25},
      {R"({"zapnuty":true,"hlasitost":100.0,"okolie":false})", true},
      {R"({"zapnuty":true,"hlasitost":101,"okolie":false})", false},
      {R"({"zapnuty":true,"hlasitost":-1,"okolie":false})", false},
      {R"({"zapnuty":true,"hlasitost":62.5,"okolie":false})", false},
      {R"({"zapnuty":true,"okolie":false})", false},
      {R"({"zapnuty":"ano","hlasitost":50,"okolie":false})", false},
      {R"({"zapnuty":true,"hlasitost":50})", false},
      {R"("zvuk")", false},
  };
  for (const Pripad& p : pripady) {
    TnastaveniaHry n;
    const std::optional<std::string> chyba = citajZvukStranky(p.json, n);
    EXPECT_EQ(!chyba, p.dobre) << p.json << ": " << chyba.value_or("read");
    EXPECT_EQ(n.zvuk, p.zapnuty) << p.json;
    EXPECT_EQ(n.hlasitost, p.hlasitost) << p.json;
    EXPECT_EQ(n.okolie, p.okolie) << p.json;
  }
}

TEST(NastaveniaStranky, what_is_written_is_todays_entry_and_reads_back) {
  const TnastaveniaHry predvolene;
  // Compared as text, so the order of the keys and the absence of spaces are fixed as well.
  EXPECT_EQ(zapisNastaveniaStranky(predvolene),
            R"({"verzia":1,"obtiaznost":2,"vidiZaPrekazky":true,"ukazFPS":false,"oznamy":true})");
  EXPECT_EQ(zapisZvukStranky(predvolene), R"({"zapnuty":true,"hlasitost":100,"okolie":false})");
  TnastaveniaHry n;
  // Every value from here on differs from its default, so a setting that was not written or not
  // read would show up below.
  n.obtiaznost = 3;
  n.prekazkySkryvaju = true;
  n.ukazFPS = true;
  n.oznamy = false;
  n.zvuk = false;
  n.hlasitost = 75;
  n.okolie = true;
  // Both entries are read into the same settings, so the second read must leave what the first one
  // set.
  TnastaveniaHry spat;
  EXPECT_FALSE(citajNastaveniaStranky(zapisNastaveniaStranky(n), spat));
  EXPECT_FALSE(citajZvukStranky(zapisZvukStranky(n), spat));
  EXPECT_EQ(spat.obtiaznost, 3);
  EXPECT_TRUE(spat.prekazkySkryvaju);
  EXPECT_TRUE(spat.ukazFPS);
  EXPECT_FALSE(spat.oznamy);
  EXPECT_FALSE(spat.zvuk);
  EXPECT_EQ(spat.hlasitost, 75);
  EXPECT_TRUE(spat.okolie);
  // The time ends the key, so entries damaged at different times are kept under different keys.
  EXPECT_EQ(klucPoskodenej(klucZvukuStranky, "2026-01-02T03:04:05.678Z"),
            "nauvik.zvuk.poskodene.2026-01-02T03:04:05.678Z");
}

}  // namespace
