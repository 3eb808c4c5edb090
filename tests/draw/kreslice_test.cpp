// The drawers: which picture, where, and when nothing is drawn.

#include <QImage>
#include <cmath>

#include "objects/harpuna.h"
#include "objects/lod.h"
#include "objects/poklad.h"
#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"
#include "tests/draw/scena_dx_fixture.h"

namespace {

using KresliceTest = ScenaDXTest;

// An object of kind druh at (x, y) with the given facing and state, of any class: the drawers
// read only the common record.
class Vzorka : public Tobjekt {
 public:
  // Does nothing, so a sample stays where the test puts it.
  void pohyb() override {}
};

// One row: an object's kind, facing and state, and the name of the picture expected for them.
struct PripadMena {
  uint8_t druh;
  bool smer;
  uint8_t stav;
  const char* meno;
};

TEST_F(KresliceTest, the_picture_follows_the_facing_and_the_state) {
  // For the two larger fish only state 1 selects the pictures ending in "a"; state 2 goes back to
  // the plain one, as state 0 does. The small fish has one picture a side whatever its state, and
  // the treasure is drawn the same with an arbitrary state of 7.
  const PripadMena pripady[] = {
      {druh::pyrana, true, 0, "pyrana_rn"},   {druh::pyrana, true, 1, "pyrana_ra"},
      {druh::pyrana, true, 2, "pyrana_rn"},   {druh::pyrana, false, 0, "pyrana_ln"},
      {druh::pyrana, false, 1, "pyrana_la"},  {druh::pyrana, false, 2, "pyrana_ln"},
      {druh::malaRyba, true, 1, "mala_r"},    {druh::malaRyba, false, 0, "mala_l"},
      {druh::velkaRyba, true, 0, "velka_r"},  {druh::velkaRyba, true, 1, "velka_ra"},
      {druh::velkaRyba, false, 2, "velka_l"}, {druh::velkaRyba, false, 1, "velka_la"},
      {druh::hrac, true, 16, "hrac_r"},       {druh::hrac, false, 64, "hrac_l"},
      {druh::harpuna, true, 0, "harpuna_r"},  {druh::harpuna, false, 0, "harpuna_l"},
      {druh::poklad, false, 7, "poklad"},     {druh::lod, true, 0, "lodka"},
  };
  for (const PripadMena& p : pripady) {
    // Each row starts from an empty list, so the pixel read below can come only from this row's
    // object.
    scena->objekty.vyprazdni(true);
    auto* o = new Vzorka;
    o->x = 300;
    o->y = 300;
    o->smer = p.smer;
    o->stav = p.stav;
    o->viditelny = true;
    scena->objekty.pridaj(o, p.druh);
    snimka();
    // The boat stands on its point; everything else is centred on it.
    const int y = p.druh == druh::lod ? 290 : 300;
    // The picture is identified by the colour of a single pixel. For the boat that pixel lies ten
    // rows above its point, well inside its 30 rows.
    EXPECT_EQ(TestoveObrazky::meno(bod(300, y)), p.meno)
        << int(p.druh) << " smer " << p.smer << " stav " << int(p.stav);
  }
}

// Half of the width 11 is taken as 5, so the left column is the rounded x less 5, and the picture
// covers that column and the ten after it.
TEST_F(KresliceTest, sprites_are_centred_with_ties_to_even_and_the_odd_pixel_dropped) {
  // The treasure picture is 11 x 5: at x = 100.5 it is drawn from column 95 (100 - 5) to 105.
  struct Pripad {
    double x;
    int lavy;
  };
  const QRgb poklad = TestoveObrazky::farba("poklad");
  // The tie at 101.5 goes up to the even 102, giving column 97, while 100.5 goes down to 100. The
  // neighbours 100.49 and 100.51 round to 100 and 101, giving 95 and 96, which shows that only an
  // exact tie is special.
  for (Pripad p : {Pripad{100.5, 95}, Pripad{101.5, 97}, Pripad{100.49, 95}, Pripad{100.51, 96}}) {
    scena->objekty.vyprazdni(true);
    auto* o = new Vzorka;
    o->x = p.x;
    o->y = 300;
    o->viditelny = true;
    scena->objekty.pridaj(o, druh::poklad);
    // These checks read the image directly and force the alpha bits on, so only the colour is
    // compared.
    const auto& obraz = snimka();
    SCOPED_TRACE(p.x);
    // Row 300 is the picture's row 2 (300 - 5 div 2), clear of its white corner.
    EXPECT_EQ(obraz.pixel(p.lavy - 1, 300) | 0xFF000000, farbaPozadia);
    EXPECT_EQ(obraz.pixel(p.lavy, 300) | 0xFF000000, poklad);
    EXPECT_EQ(obraz.pixel(p.lavy + 10, 300) | 0xFF000000, poklad);
    EXPECT_EQ(obraz.pixel(p.lavy + 11, 300) | 0xFF000000, farbaPozadia);
    // Row 298 is the picture's top row. Its corner pixel lets the background through, but the
    // pixel beside it must still be drawn, so a colour close to white does not count as
    // transparent.
    EXPECT_EQ(obraz.pixel(p.lavy, 298) | 0xFF000000, farbaPozadia) << "white corner left out";
    EXPECT_EQ(obraz.pixel(p.lavy + 1, 298) | 0xFF000000, takmerBiela);
  }
}

TEST_F(KresliceTest, the_boat_stands_on_its_point_with_its_bottom_edge_on_row_99) {
  auto* lod = pridaj<Tlod>(druh::lod);
  lod->x = 320;
  lod->y = hladina;
  lod->viditelny = true;
  snimka();
  const QRgb farba = TestoveObrazky::farba("lodka");  // 30 x 30
  // The 30 rows are 70 to 99; rows 69 and 100 are the first ones outside.
  EXPECT_EQ(bod(320, 69), farbaPozadia);
  EXPECT_EQ(bod(320, 70), farba);
  EXPECT_EQ(bod(320, 99), farba);
  EXPECT_EQ(bod(320, 100), biela) << "the surface line";
  // Across, the picture is centred: 320 - 15 = 305 is its first column and 334 its last.
  EXPECT_EQ(bod(305, 80), farba);
  EXPECT_EQ(bod(304, 80), farbaPozadia);
  EXPECT_EQ(bod(334, 80), farba);
  EXPECT_EQ(bod(335, 80), farbaPozadia);
}

TEST_F(KresliceTest, a_rock_is_a_green_disc_filling_its_rounded_bounding_box) {
  pridaj<Tprekazka>(druh::prekazka, 100.0, 200.0, 5);
  snimka();
  // The box runs from 95 to 105 across and from 195 to 205 down, with the far edges left out, so a
  // radius of 5 gives ten columns and ten rows.
  for (int x = 95; x <= 104; ++x) EXPECT_EQ(bod(x, 200), zelena) << "column " << x;
  for (int y = 195; y <= 204; ++y) EXPECT_EQ(bod(100, y), zelena) << "row " << y;
  // Four points lie just outside the box. The fifth, (95, 195), is the box's own corner, which a
  // disc leaves empty and a filled square would not.
  for (auto [x, y] : {std::pair{94, 200}, {105, 200}, {100, 194}, {100, 205}, {95, 195}}) {
    EXPECT_EQ(bod(x, y), farbaPozadia) << x << "," << y;
  }
}

TEST_F(KresliceTest, a_rock_at_a_half_pixel_rounds_its_box_ties_to_even) {
  // x 100.5 - 3 = 97.5 -> 98, x 100.5 + 3 = 103.5 -> 104: columns 98 to 103.
  pridaj<Tprekazka>(druh::prekazka, 100.5, 200.0, 3);
  snimka();
  EXPECT_EQ(bod(97, 200), farbaPozadia);
  EXPECT_EQ(bod(98, 200), zelena);
  EXPECT_EQ(bod(103, 200), zelena);
  EXPECT_EQ(bod(104, 200), farbaPozadia);
}

TEST_F(KresliceTest, rocks_cover_the_objects_drawn_before_them) {
  // The rock is added before the fish and must still end up on top, so the order of adding does
  // not decide what covers what.
  pridaj<Tprekazka>(druh::prekazka, 300.0, 300.0, 15);
  auto* ryba = pridaj<Vzorka>(druh::malaRyba);
  ryba->x = 300;
  ryba->y = 300;
  snimka();
  EXPECT_EQ(bod(300, 300), zelena);
}

// One row: the kind, the scene's setting, whether the object is seen, and whether it should be
// drawn.
struct PripadSkrytia {
  uint8_t druh;
  bool prekazkySkryvaju;
  bool viditelny;
  bool kresleny;
};

// Three rules are covered. Fish and harpoons vanish only when the setting is on and they are
// unseen. The diver and the rocks are drawn even then. The treasure and the boat follow viditelny
// alone, so unseen they are missing even with the setting off.
TEST_F(KresliceTest, unseen_fish_and_harpoons_are_hidden_only_when_the_setting_asks) {
  const PripadSkrytia pripady[] = {
      {druh::pyrana, false, false, true},    {druh::pyrana, true, false, false},
      {druh::pyrana, true, true, true},      {druh::malaRyba, false, false, true},
      {druh::malaRyba, true, false, false},  {druh::velkaRyba, false, false, true},
      {druh::velkaRyba, true, false, false}, {druh::harpuna, false, false, true},
      {druh::harpuna, true, false, false},   {druh::hrac, true, false, true},
      {druh::prekazka, true, false, true},   {druh::poklad, true, true, true},
      {druh::poklad, false, false, false},   {druh::lod, true, true, true},
      {druh::lod, false, false, false},
  };
  for (const PripadSkrytia& p : pripady) {
    scena->objekty.vyprazdni(true);
    scena->prekazkySkryvaju = p.prekazkySkryvaju;
    auto* o = new Vzorka;
    o->x = 300;
    o->y = 300;
    // The rock is drawn as a disc of this radius, so it needs one to cover the pixel read below.
    o->polomer = 5;
    o->viditelny = p.viditelny;
    scena->objekty.pridaj(o, p.druh);
    snimka();
    const int y = p.druh == druh::lod ? 290 : 300;
    // Any colour other than the background counts as drawn; which picture it is does not matter
    // here.
    EXPECT_EQ(bod(300, y) != farbaPozadia, p.kresleny)
        << "kind " << int(p.druh) << " setting " << p.prekazkySkryvaju << " seen " << p.viditelny;
  }
}

// Background black, sprite colour c: blended at 90/255 the pixel reads about c * 90 / 255.
TEST_F(KresliceTest, the_invisible_diver_is_blended_faintly_and_otherwise_drawn_solid) {
  struct Pripad {
    uint8_t stav;
    bool priehladny;
  };
  const QRgb farba = TestoveObrazky::farba("hrac_r");
  // State 32 makes the diver faint, alone or together with 16 (48). Together with 64 (96) he is
  // solid again, as he is with 16, 64 or 0.
  for (Pripad p : {Pripad{32, true}, Pripad{48, true}, Pripad{16, false}, Pripad{64, false},
                   Pripad{96, false}, Pripad{0, false}}) {
    scena->objekty.vyprazdni(true);
    auto* hrac = pridaj<Thrac>(druh::hrac, 300.0, 300.0, 0.0, 0.0);
    hrac->smer = true;
    hrac->stav = p.stav;
    snimka();
    SCOPED_TRACE(int(p.stav));
    const QRgb c = bod(300, 300);
    if (!p.priehladny) {
      EXPECT_EQ(c, farba);
      continue;
    }
    // The margin of 2 leaves room for rounding in the blend: a channel of 200 should read about
    // 70.6.
    EXPECT_NEAR(qRed(c), qRed(farba) * 90 / 255.0, 2.0);
    EXPECT_NEAR(qGreen(c), qGreen(farba) * 90 / 255.0, 2.0);
    EXPECT_NEAR(qBlue(c), qBlue(farba) * 90 / 255.0, 2.0);
    // Scaled into (280, 290, 320, 310): the white corner stays out, the edges stay inside.
    EXPECT_EQ(bod(280, 290), farbaPozadia);
    // The right and bottom edges are exclusive: (319, 309) is the last pixel inside, while column
    // 320 and row 310 are the first outside.
    EXPECT_NE(bod(319, 309), farbaPozadia);
    EXPECT_EQ(bod(320, 300), farbaPozadia);
    EXPECT_EQ(bod(300, 310), farbaPozadia);
  }
}

TEST_F(KresliceTest, a_sprite_partly_off_the_surface_is_clipped_and_one_wholly_off_draws_nothing) {
  // With his centre five pixels from the left edge and five from the bottom one, the picture hangs
  // over both, and the corner pixel (0, 479) must still be painted.
  auto* hrac = pridaj<Thrac>(druh::hrac, 5.0, 475.0, 0.0, 0.0);
  hrac->smer = true;
  snimka();
  EXPECT_EQ(bod(0, 479), TestoveObrazky::farba("hrac_r"));
  hrac->x = 320;
  hrac->y = -100;  // where the demonstration parks him
  snimka();
  // The rows stop at 99 because the white surface line is on row 100. A picture wrongly pushed
  // back inside the top edge would show up in them.
  for (int y = 0; y < 100; ++y) {
    // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 64000 of them.
    for (int x = 0; x < 640; ++x) ASSERT_EQ(bod(x, y), farbaPozadia) << x << "," << y;
  }
}

}  // namespace
