// The frame's description, with no drawing library: what a front end is told to paint.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"
#include "draw/snimka.h"
#include "draw/vyroba_kreslica.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "objects/objekt.h"
#include "scene/scena.h"

namespace {

// Every picture 40 x 20 but the boat (30 x 31) and the treasure (11 x 5).
RozmeryObrazkov rozmery() {
  // The fill has to come first, as it would overwrite the two exceptions. The odd sizes 31, 11 and
  // 5 make the rounding of halves visible.
  RozmeryObrazkov r;
  r.fill({40, 20});
  r[obr::lodka] = {30, 31};
  r[obr::poklad] = {11, 5};
  return r;
}

// A bare object whose movement does nothing, so the drawing can be tested on exactly the position
// and state set by hand.
class Vzorka : public Tobjekt {
 public:
  void pohyb() override {}
};

TEST(PopisTest, sprites_are_placed_by_their_rounded_centre_and_half_their_size_rounded_down) {
  struct Pripad {
    uint8_t druh;
    double x, y;
    bool smer;
    uint8_t stav;
    // Holds the kind of element as well as its numbers, so a picture drawn where an ellipse is due
    // is a failure too.
    popis::Prvok ocakavany;
  };
  // For the piranha, 10.4 rounds to 10 and -3.6 to -4; taking off half of 40 x 20 leaves -10, -14.
  // The boat is centred only across: 320 - 15 = 305, while its top is 100 - 31 = 69, so its last
  // row is 99. State 0x40 lies outside the invisible pattern and gives the ordinary picture.
  const Pripad pripady[] = {
      // Ties to even: 100.5 -> 100, 101.5 -> 102; 11 / 2 = 5, 5 / 2 = 2.
      {druh::poklad, 100.5, 101.5, false, 0, popis::Obrazok{obr::poklad, 95, 100, true}},
      {druh::pyrana, 10.4, -3.6, true, 1, popis::Obrazok{obr::pyranaRa, -10, -14, true}},
      {druh::velkaRyba, 50, 60, false, 2, popis::Obrazok{obr::velkaL, 30, 50, true}},
      // The boat stands on its point: bottom edge on the row above y.
      {druh::lod, 320, 100, true, 0, popis::Obrazok{obr::lodka, 305, 69, true}},
      // The invisible diver (state 001xxxxx) is squeezed into 2 * (w / 2) x 2 * (h / 2).
      {druh::hrac, 200, 150, true, 0x20,
       popis::ObrazokPriehladny{obr::hracR, 180, 140, 220, 160, 90, true}},
      {druh::hrac, 200, 150, false, 0x40, popis::Obrazok{obr::hracL, 180, 140, true}},
      {druh::prekazka, 10.5, 20, false, 0, popis::Elipsa{-2, 7, 24, 33, 0x008000}},
  };
  for (const Pripad& p : pripady) {
    Vzorka o;
    o.x = p.x;
    o.y = p.y;
    o.smer = p.smer;
    o.stav = p.stav;
    o.viditelny = true;
    // Used by the rock, whose edges are rounded after the radius is applied: 10.5 - 13 = -2.5
    // gives -2 and 10.5 + 13 = 23.5 gives 24, both ties to even. Rounding the centre first would
    // give -3 and 23.
    o.polomer = 13;
    TpopisSnimky snimka;
    kresliObjekt(p.druh, o, rozmery(), snimka);
    ASSERT_EQ(snimka.prvky.size(), 1u) << int(p.druh);
    const popis::Prvok& d = snimka.prvky[0];
    // The kinds must agree before the fields are compared, because std::get on the expected
    // element throws if it holds another kind.
    ASSERT_EQ(d.index(), p.ocakavany.index()) << int(p.druh);
    if (const auto* a = std::get_if<popis::Obrazok>(&d)) {
      const auto& b = std::get<popis::Obrazok>(p.ocakavany);
      EXPECT_EQ(std::vector<int32_t>({a->obrazok, a->x, a->y, a->kluc}),
                std::vector<int32_t>({b.obrazok, b.x, b.y, b.kluc}))
          << int(p.druh);
    } else if (const auto* ap = std::get_if<popis::ObrazokPriehladny>(&d)) {
      const auto& b = std::get<popis::ObrazokPriehladny>(p.ocakavany);
      EXPECT_EQ(std::vector<int32_t>({ap->obrazok, ap->l, ap->t, ap->r, ap->b, ap->alfa, ap->kluc}),
                std::vector<int32_t>({b.obrazok, b.l, b.t, b.r, b.b, b.alfa, b.kluc}));
    } else {
      const auto& e = std::get<popis::Elipsa>(d);
      const auto& f = std::get<popis::Elipsa>(p.ocakavany);
      EXPECT_EQ(std::vector<int64_t>({e.l, e.t, e.r, e.b, e.farba}),
                std::vector<int64_t>({f.l, f.t, f.r, f.b, f.farba}));
    }
  }
}

class SnimkaTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts from the same seed. The
  // scene member already exists when this runs; the seed applies to what the test does with it
  // afterwards.
  SnimkaTest() {
    nastavSemienko(0);
  }

  Tscena scena_{640, 480};
  TpopisSnimky snimka_;
};

TEST_F(SnimkaTest, a_frame_is_the_background_then_every_object_newest_first_then_the_surface) {
  scena_.novyLevel(0);
  scena_.krok();
  popisSnimku(scena_, rozmery(), 0, snimka_);

  // Expected kinds are taken from default-built elements instead of written numbers, so reordering
  // the variant's alternatives does not break the test.
  std::vector<size_t> druhy{popis::Prvok(popis::Obrazok{}).index()};
  // The walk starts behind hlava, which is the list's head and not an object to draw. A rock is
  // expected as an ellipse, anything else as a picture, one element for each object.
  for (const Tuzol* u = scena_.objekty.hlava->dalsi; u != nullptr; u = u->dalsi) {
    druhy.push_back(u->druh == druh::prekazka ? popis::Prvok(popis::Elipsa{}).index()
                                              : popis::Prvok(popis::Obrazok{}).index());
  }
  druhy.push_back(popis::Prvok(popis::Ciara{}).index());
  std::vector<size_t> popisane;
  for (const popis::Prvok& p : snimka_.prvky) popisane.push_back(p.index());
  EXPECT_EQ(popisane, druhy);

  const auto& pozadie = std::get<popis::Obrazok>(snimka_.prvky.front());
  EXPECT_EQ(pozadie.obrazok, obr::pozadie);
  EXPECT_FALSE(pozadie.kluc) << "the background has no transparent colour";
  // The surface is described last, so it is painted over the objects. It spans the scene's whole
  // width, 0 to 640, at row 100.
  const auto& hladinaCiara = std::get<popis::Ciara>(snimka_.prvky.back());
  EXPECT_EQ(
      std::vector<int64_t>({hladinaCiara.x1, hladinaCiara.x2, hladinaCiara.y, hladinaCiara.farba}),
      std::vector<int64_t>({0, 640, 100, 0xFFFFFF}));
}

// A front end without the game's fonts centres the score itself: it is told the centre.
TEST_F(SnimkaTest, the_game_describes_lives_weapon_frame_rate_and_score_centred_on_column_320) {
  scena_.novyLevel(1);
  scena_.zivoty = 2;
  scena_.skore = 1234;
  scena_.hrac->zbran = 2;
  scena_.ukazFPS = true;
  popisSnimku(scena_, rozmery(), 61, snimka_);

  std::vector<std::pair<int32_t, int32_t>> ikony;
  std::vector<const popis::Text*> texty;
  for (const popis::Prvok& p : snimka_.prvky) {
    // The status icons are told from the other pictures by their top row, 59 or 25.
    if (const auto* o = std::get_if<popis::Obrazok>(&p); o && (o->y == 59 || o->y == 25)) {
      ikony.push_back({o->obrazok, o->x});
    }
    // These pointers lead into snimka_.prvky, so the description must not be filled again while
    // they are in use.
    if (const auto* t = std::get_if<popis::Text>(&p)) texty.push_back(t);
  }
  // Two lives give two icons 15 columns apart, and weapon 2 picks the third picture counted from
  // zbran0.
  EXPECT_EQ(ikony, (std::vector<std::pair<int32_t, int32_t>>{
                       {obr::zivot, 60}, {obr::zivot, 75}, {obr::zbran0 + 2, 165}}));

  ASSERT_FALSE(texty.empty());
  EXPECT_EQ(texty.front()->text, "FPS: 61");
  EXPECT_EQ(texty.front()->pismo, "Tahoma");
  EXPECT_EQ(texty.front()->x, 590);
  // The score is described last, its heading just before it and the level before that, so the
  // texts are found by counting from the end. With centred alignment x is the middle of the text,
  // so 320 holds for a score of any length.
  const popis::Text& skore = *texty.back();
  EXPECT_EQ(skore.text, "1234");
  EXPECT_EQ(skore.zarovnanie, popis::Zarovnanie::naStred);
  EXPECT_EQ(std::vector<int64_t>({skore.x, skore.y, skore.vyska, skore.farba, skore.vyplnit}),
            std::vector<int64_t>({320, 20, 27, 0xFF0000, false}));
  const popis::Text& napis = *texty[texty.size() - 2];
  EXPECT_EQ(napis.text, "SKORE");
  EXPECT_EQ(napis.zarovnanie, popis::Zarovnanie::naStred);
  EXPECT_EQ(napis.x, 320);
  EXPECT_EQ(texty[texty.size() - 3]->text, "LEVEL: 1");
  EXPECT_EQ(texty[texty.size() - 3]->x, 530);
}

}  // namespace

// The status display's words come from the front end; only the words change, never a place.
TEST_F(SnimkaTest, the_status_display_takes_its_words_from_the_front_end_at_the_same_places) {
  scena_.novyLevel(1);
  scena_.hrac->zbran = 2;
  // Describes the same scene with the given words, or, for nullptr, through the call that leaves
  // them out, which tests the built-in words too. The scene takes no step between the two calls.
  const auto texty = [&](const TtextyStavu* slova) {
    TpopisSnimky s;
    if (slova != nullptr) {
      popisSnimku(scena_, rozmery(), 0, s, *slova);
    } else {
      popisSnimku(scena_, rozmery(), 0, s);
    }
    std::vector<std::tuple<std::string, int32_t, int32_t>> t;
    for (const popis::Prvok& p : s.prvky)
      if (const auto* text = std::get_if<popis::Text>(&p))
        t.emplace_back(text->text, text->x, text->y);
    return t;
  };
  TtextyStavu anglicke{"ENERGY:", "OXYGEN:", "LIVES:", "WEAPON:", "HAND", "INVISIBILITY",
                       "HARPOON", "LEVEL: ", "SCORE"};
  const auto sk = texty(nullptr);
  const auto en = texty(&anglicke);
  // The loop indexes both lists by the length of the first, so unequal lengths must stop the test
  // here.
  ASSERT_EQ(sk.size(), en.size());
  std::vector<std::string> ine;
  for (size_t i = 0; i < sk.size(); ++i) {
    EXPECT_EQ(std::get<1>(sk[i]), std::get<1>(en[i]));
    EXPECT_EQ(std::get<2>(sk[i]), std::get<2>(en[i]));
    if (std::get<0>(sk[i]) != std::get<0>(en[i])) ine.push_back(std::get<0>(en[i]));
  }
  // Only words that are drawn and differ appear here. The level's label is the same in both sets,
  // and with weapon 2 in hand the names of the other two weapons are not among the changed texts.
  EXPECT_EQ(ine, (std::vector<std::string>{"OXYGEN:", "LIVES:", "WEAPON:", "HARPOON", "SCORE"}));
}
