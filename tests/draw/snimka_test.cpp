// The frame: background, icons, objects, frame rate, status display and the surface line.

#include <QImage>

#include "objects/prekazka.h"
#include "tests/draw/scena_dx_fixture.h"

namespace {

using SnimkaTest = ScenaDXTest;

TEST_F(SnimkaTest, the_surface_line_lies_on_row_100_across_every_column_over_the_objects) {
  // The probes above and below row 100 are green, so the obstacle spans that row, and white in
  // column 320 can only come from a line drawn after it. Rows 99 and 101 also hold the line to one
  // pixel.
  pridaj<Tprekazka>(druh::prekazka, 320.0, 100.0, 10);
  snimka();
  for (int x = 0; x < 640; ++x) ASSERT_EQ(bod(x, 100), biela) << "column " << x;
  EXPECT_EQ(bod(320, 99), zelena);
  EXPECT_EQ(bod(320, 101), zelena);
  EXPECT_EQ(bod(5, 101), farbaPozadia);
}

TEST_F(SnimkaTest, the_demonstration_shows_no_status_display) {
  // The scene has a player here, so an empty top area shows that having one is not enough to bring
  // up the status display. Placing it at row -100 keeps its picture out of the probed rows, which
  // stop just short of the surface line.
  scena_->hrac = pridaj<Thrac>(druh::hrac, 320.0, -100.0, 0.0, 0.0);
  snimka();
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(bod(x, y), farbaPozadia) << x << "," << y;
  }
}

TEST_F(SnimkaTest,
       the_frame_rate_is_written_white_on_blue_at_column_590_in_demonstration_and_game) {
  // The demonstration has to come first: hra() turns the fixture's scene into a game and nothing
  // turns it back.
  for (bool hraBezi : {false, true}) {
    if (hraBezi) hra();
    scena_->ukazFPS = true;
    snimka();
    EXPECT_EQ(bod(590, 2), modra) << "game " << hraBezi;
    EXPECT_EQ(bod(589, 2), farbaPozadia);
    bool pismeno = false;
    // The shape of the digits depends on the font, so the search covers a 50 by 10 area and
    // accepts one bright pixel anywhere in it.
    for (int x = 590; x < 640; ++x) {
      // Letters are smoothed: a pixel well away from blue towards white is part of one.
      for (int y = 2; y < 12; ++y) pismeno = pismeno || qRed(bod(x, y)) > 128;
    }
    EXPECT_TRUE(pismeno);
  }
}

// The energy bar is the rectangle (60, 10, 60 + E, 20): outline on its last column.
TEST_F(SnimkaTest, the_energy_bar_is_one_pixel_per_twenty_energy_rounded) {
  struct Pripad {
    int32_t energia;
    int poslednyStlpec;  // 59 when the bar has no length
  };
  Thrac* hrac = hra();
  // Halves round to the even number: 1010 / 20 = 50.5 gives 50 columns, 60 to 109, while 1030 / 20
  // = 51.5 gives 52, ending at 111. Energy 10 gives 0.5, which becomes 0, so no bar is drawn.
  for (Pripad p : {Pripad{2000, 159}, Pripad{1000, 109}, Pripad{1010, 109}, Pripad{1030, 111},
                   Pripad{10, 59}, Pripad{0, 59}}) {
    hrac->energia = p.energia;
    snimka();
    SCOPED_TRACE(p.energia);
    if (p.poslednyStlpec >= 60) {
      EXPECT_EQ(bod(60, 15), biela);
      EXPECT_EQ(bod(p.poslednyStlpec, 15), biela);
      // Below three columns the bar is all outline, with no inside pixel to probe for the fill.
      if (p.poslednyStlpec >= 62) {
        EXPECT_EQ(bod(p.poslednyStlpec - 1, 15), p.energia > 500 ? zelena : cervena);
      }
    }
    // Right of the bar the frame's blue inside shows, up to the frame's own outline at 160.
    if (p.poslednyStlpec < 159) {
      EXPECT_EQ(bod(p.poslednyStlpec + 1, 15), modra);
    }
    EXPECT_EQ(bod(160, 15), biela);
  }
}

TEST_F(SnimkaTest, bars_turn_red_at_500_and_are_green_from_501) {
  struct Pripad {
    int32_t hodnota;
    QRgb farba;
  };
  Thrac* hrac = hra();
  // Energy 500 still makes a bar of 25 columns, 60 to 84, so column 62 is inside the fill at each
  // of these values.
  for (Pripad p : {Pripad{500, cervena}, Pripad{501, zelena}, Pripad{2000, zelena}}) {
    hrac->energia = p.hodnota;
    hrac->kyslik = p.hodnota;
    snimka();
    EXPECT_EQ(bod(62, 15), p.farba) << "energy " << p.hodnota;
    EXPECT_EQ(bod(62, 27), p.farba) << "oxygen " << p.hodnota;
  }
}

TEST_F(SnimkaTest, the_energy_frame_and_bar_are_outlined_red_exactly_when_the_oxygen_is_spent) {
  struct Pripad {
    int32_t kyslik;
    QRgb obrys;
  };
  Thrac* hrac = hra();
  // Full energy stretches the bar over columns 60 to 159, which puts the probe at column 100 on
  // its top edge.
  hrac->energia = 2000;
  for (Pripad p : {Pripad{0, cervena}, Pripad{1, biela}}) {
    hrac->kyslik = p.kyslik;
    snimka();
    SCOPED_TRACE(p.kyslik);
    EXPECT_EQ(bod(59, 15), p.obrys);   // frame, left edge
    EXPECT_EQ(bod(100, 9), p.obrys);   // frame, top edge
    EXPECT_EQ(bod(100, 10), p.obrys);  // bar, top edge
    EXPECT_EQ(bod(59, 27), biela);     // the oxygen frame stays white
  }
}

TEST_F(SnimkaTest, life_icons_stand_at_columns_60_75_90_on_row_59) {
  hra();
  const QRgb zivot = TestoveObrazky::farba("zivot");
  for (int32_t zivoty : {3, 1, 0}) {
    scena_->zivoty = zivoty;
    snimka();
    SCOPED_TRACE(zivoty);
    for (int i = 0; i < 3; ++i) {
      // The test icon is 12 pixels wide, so a step of 15 leaves three empty columns between
      // neighbours: 60 to 71, then 75 to 86.
      const int x = 60 + 15 * i;
      EXPECT_EQ(bod(x, 59), farbaPozadia) << "the white corner is not drawn";
      // The nearly white pixel must appear: only pure white counts as transparent.
      EXPECT_EQ(bod(x + 1, 59), i < zivoty ? (takmerBiela | 0xFF000000) : farbaPozadia);
      EXPECT_EQ(bod(x + 5, 59 + 5), i < zivoty ? zivot : farbaPozadia);
      // Offset 11 is the icon's last column and row, so a clipped or shifted icon fails here.
      EXPECT_EQ(bod(x + 11, 59 + 11), i < zivoty ? zivot : farbaPozadia);
    }
  }
}

TEST_F(SnimkaTest, the_weapon_icon_stands_at_165_25_and_names_the_weapon) {
  Thrac* hrac = hra();
  for (uint8_t zbran : {0, 1, 2}) {
    hrac->zbran = zbran;
    snimka();
    EXPECT_EQ(bod(165 + 10, 25 + 10), TestoveObrazky::farba("zbran_" + QString::number(zbran)));
    // The icon is 24 by 24, so offset 23 is its far corner, at (188, 48).
    EXPECT_EQ(bod(165 + 23, 25 + 23), TestoveObrazky::farba("zbran_" + QString::number(zbran)));
  }
}

// The bar is (60, 35, 60 + N, 46); probed right of "NEVIDITELNOST", which is written over it.
TEST_F(SnimkaTest, the_invisibility_bar_fills_its_white_frame_at_full_charge) {
  Thrac* hrac = hra();
  hrac->zbran = 1;
  hrac->neviditelnost = 400;
  snimka();
  EXPECT_EQ(bod(59, 40), biela);
  EXPECT_EQ(bod(60, 40), biela);
  // Full charge gives N = 100, so the bar's own outline is on column 159 and rows 35 and 45.
  // Column 158 in rows 36 to 44 is the edge of the fill.
  for (int y = 36; y <= 44; ++y) EXPECT_EQ(bod(158, y), olivova) << "row " << y;
  EXPECT_EQ(bod(159, 40), biela);
  EXPECT_EQ(bod(160, 40), biela);
  EXPECT_EQ(bod(158, 45), biela);
  EXPECT_EQ(bod(158, 46), biela);

  hrac->neviditelnost = 0;
  snimka();
  EXPECT_EQ(bod(59, 45), biela);
  EXPECT_EQ(bod(100, 45), farbaPozadia) << "an empty frame is not filled";
  EXPECT_EQ(bod(160, 45), biela);
}

// The first and last columns from x0 on with pixels of this colour in rows [t, b), or -1.
std::pair<int, int> stlpce(const QImage& obraz, QRgb farba, int t, int b, int x0 = 0) {
  // Both stay -1 when nothing matches, so callers check l before trusting either.
  int l = -1;
  int r = -1;
  for (int y = t; y < b; ++y) {
    for (int x = x0; x < obraz.width(); ++x) {
      // The alpha byte is forced to opaque before comparing, so farba must be given with alpha
      // 0xFF or it matches nothing.
      if ((obraz.pixel(x, y) | 0xFF000000) != farba) continue;
      if (l < 0 || x < l) l = x;
      if (x > r) r = x;
    }
  }
  return {l, r};
}

TEST_F(SnimkaTest, the_score_is_red_and_centred_on_column_320) {
  hra();
  for (int32_t skore : {0, 12345}) {
    scena_->skore = skore;
    const auto [l, r] = stlpce(snimka(), cervena, 20, 50);
    ASSERT_GE(l, 0) << skore;
    // Two scores of very different width rule out text that is merely left-aligned near the
    // middle. The tolerance allows for the uneven blank margins around glyphs.
    EXPECT_NEAR((l + r) / 2.0, 320.0, 3.0) << skore;
  }
}

TEST_F(SnimkaTest, the_level_is_written_at_column_530) {
  hra();
  scena_->level = 12;
  // Starting at column 400 keeps the white frames on the left, which end at column 160, out of the
  // result.
  const auto [l, r] = stlpce(snimka(), biela, 12, 40, 400);
  EXPECT_GE(l, 530);
  EXPECT_LE(l, 533);
  EXPECT_GT(r, 580) << "\"LEVEL: 12\" is far wider than 50 pixels";
}

TEST_F(SnimkaTest, an_unknown_picture_name_is_an_error_naming_it) {
  try {
    zoznam.najdi("zbran_7");
    // Reached only if najdi returns normally. FAIL() then records the failure and leaves the test.
    FAIL() << "no error";
  } catch (const std::exception& chyba) {
    EXPECT_STREQ(chyba.what(), "Image 'zbran_7' not found");
  }
}

}  // namespace
