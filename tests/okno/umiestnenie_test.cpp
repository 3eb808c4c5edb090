// Where the main window opens and at what scale, on screens of today.

#include <gtest/gtest.h>

#include "okno/umiestnenie_okna.h"

namespace {

// The window at scale s: 640s x 480s of playfield, a 20-pixel menu bar and a 30-pixel frame.
Tobdlznik okno(int s) {
  return Tobdlznik{0, 0, 640 * s + 2, 480 * s + 20 + 30};
}

struct Pripad {
  Tobdlznik plocha;
  int mierka;  // the setting
  int ocakavanaMierka;
};

TEST(UmiestnenieOkna, a_first_start_takes_the_largest_scale_that_fits_and_lies_wholly_on_screen) {
  const Pripad pripady[] = {
      {{0, 0, 1024, 600}, 0, 1},   {{0, 0, 1280, 1024}, 0, 1},    {{0, 0, 1920, 1080}, 0, 2},
      {{0, 0, 2560, 1440}, 0, 2},  {{0, 0, 3840, 2160}, 0, 4},    {{0, 0, 640, 400}, 0, 1},
      {{0, 0, 3840, 2160}, 2, 2},  {{0, 0, 1920, 1080}, 3, 2},    {{0, 0, 1024, 600}, 8, 1},
      {{0, 30, 1920, 1050}, 0, 2}, {{1920, 0, 1920, 1080}, 0, 2},
  };
  for (const Pripad& p : pripady) {
    const TumiestnenieOkna u = umiestniOkno({p.plocha}, okno, p.mierka, std::nullopt);
    EXPECT_EQ(u.mierka, p.ocakavanaMierka) << p.plocha.sirka << "x" << p.plocha.vyska;
    Tobdlznik o = okno(u.mierka);
    o.x = u.x;
    o.y = u.y;
    if (o.sirka <= p.plocha.sirka && o.vyska <= p.plocha.vyska) {
      EXPECT_TRUE(p.plocha.obsahuje(o)) << p.plocha.sirka << "x" << p.plocha.vyska;
    } else {  // too large for any place: its top-left corner stays on the screen
      EXPECT_EQ(u.x, p.plocha.x);
      EXPECT_EQ(u.y, p.plocha.y);
    }
  }
}

TEST(UmiestnenieOkna,
     the_classic_place_is_kept_where_scale_1_fits_there_else_the_window_is_centred) {
  const TumiestnenieOkna klasicke = umiestniOkno({{0, 0, 1280, 1024}}, okno, 0, std::nullopt);
  EXPECT_EQ(klasicke.x, 311);
  EXPECT_EQ(klasicke.y, 265);
  // 265 + 530 rows would pass the bottom of a 600-row screen.
  const TumiestnenieOkna nizka = umiestniOkno({{0, 0, 1024, 600}}, okno, 0, std::nullopt);
  EXPECT_EQ(nizka.x, (1024 - 642) / 2);
  EXPECT_EQ(nizka.y, (600 - 530) / 2);
  const TumiestnenieOkna velka = umiestniOkno({{0, 0, 1920, 1080}}, okno, 0, std::nullopt);
  EXPECT_EQ(velka.x, (1920 - 1282) / 2);
  EXPECT_EQ(velka.y, (1080 - 1010) / 2);
}

TEST(UmiestnenieOkna, a_remembered_place_is_used_while_the_window_fits_on_a_screen_there) {
  const std::vector<Tobdlznik> dve = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const TumiestnenieOkna na_druhej = umiestniOkno(dve, okno, 0, std::make_pair(2000, 100));
  EXPECT_EQ(na_druhej.x, 2000);
  EXPECT_EQ(na_druhej.y, 100);
  EXPECT_EQ(na_druhej.mierka, 1);  // the second screen's own largest scale
  // Off every screen, or hanging over an edge: dropped, the window opens as on a first start.
  for (const auto& mimo : {std::make_pair(5000, 100), std::make_pair(1900, 100),
                           std::make_pair(-50, 0), std::make_pair(100, 900)}) {
    const TumiestnenieOkna u = umiestniOkno(dve, okno, 0, mimo);
    EXPECT_EQ(u.mierka, 2);
    EXPECT_EQ(u.x, (1920 - 1282) / 2) << mimo.first << "," << mimo.second;
  }
}

}  // namespace
