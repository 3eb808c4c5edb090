// The painter that paints anew only what changed: after each change of the description, the back
// buffer holds exactly what painting the frame whole gives, and the parts it reports as changed
// hold every pixel that differs from the frame before.

#include "platform/maliar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw/katalog_obrazkov.h"
#include "draw/pismo.h"
#include "objects/konstanty.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"

namespace {

using namespace popis;

constexpr Farba zelenaSkaly = 0x008000;

Text text(std::string obsah, int32_t x, int32_t y, Farba farba,
          Zarovnanie zarovnanie = Zarovnanie::vlavo) {
  return {.text = std::move(obsah),
          .pismo = "Arial",
          .vyska = pismo20,
          .farba = farba,
          .x = x,
          .y = y,
          .zarovnanie = zarovnanie};
}

// A frame over the game's own background: a fish under a rock, more rocks, the invisible diver,
// a bar, the score and the surface line.
TpopisSnimky zakladnaSnimka() {
  TpopisSnimky s;
  s.pridaj(Obrazok{.obrazok = obr::pozadie});
  s.pridaj(Obrazok{.obrazok = obr::velkaR, .x = 200, .y = 200, .kluc = true});
  s.pridaj(ObrazokPriehladny{
      .obrazok = obr::hracR, .l = 400, .t = 300, .r = 440, .b = 320, .alfa = 90, .kluc = true});
  s.pridaj(Elipsa{.l = 210, .t = 190, .r = 250, .b = 230, .farba = zelenaSkaly});
  s.pridaj(Elipsa{.l = 500, .t = 400, .r = 531, .b = 431, .farba = zelenaSkaly});
  s.pridaj(Obdlznik{
      .l = 60, .t = 10, .r = 110, .b = 20, .obrys = biela, .vyplnit = true, .vypln = zelena});
  s.pridaj(text("0", 320, 20, cervena, Zarovnanie::naStred));
  s.pridaj(Ciara{.x1 = 0, .x2 = 640, .y = 100, .farba = biela});
  return s;
}

class MaliarTest : public ::testing::Test {
 protected:
  MaliarTest() {
    // The scene loads the game's pictures into the list and sizes the surface.
    scena_ = std::make_unique<TscenaDX>(640, 480, &postupna_, &obrazky_,
                                        std::filesystem::path(NAUVIK_KOREN) / "images");
    cela_.nastavVelkost(640, 480);
  }

  // Paints s frame by frame, and whole over the same previous frame; the two must agree, and the
  // reported parts must hold every pixel that changed.
  void over(const TpopisSnimky& s, const std::string& krok) {
    SCOPED_TRACE(krok);
    const QImage pred = postupna_.zadnyBuffer().copy();
    const std::vector<Tplocha2D>& zmenene = maliar_.namaluj(s, obrazky_, postupna_);
    cela_.zadnyBuffer() = pred.copy();
    namaluj(s, obrazky_, cela_);
    cela_.uvolniPlatno();
    const QImage& po = postupna_.zadnyBuffer();
    ASSERT_TRUE(po == cela_.zadnyBuffer()) << "the frame differs from one painted whole";
    std::vector<char> vnutri(640 * 480, 0);
    for (const Tplocha2D& r : zmenene) {
      for (int y = r.y; y < r.y + r.vyska; ++y) {
        for (int x = r.x; x < r.x + r.sirka; ++x) vnutri[y * 640 + x] = 1;
      }
    }
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (po.pixel(x, y) != pred.pixel(x, y)) {
          ASSERT_TRUE(vnutri[y * 640 + x]) << "changed pixel " << x << "," << y << " not reported";
        }
      }
    }
    posledne_ = zmenene;
  }

  static int plocha(const std::vector<Tplocha2D>& oblasti) {
    int s = 0;
    for (const Tplocha2D& r : oblasti) s += r.sirka * r.vyska;
    return s;
  }

  Tplocha postupna_;
  Tplocha cela_;
  TzoznamObrazkov obrazky_;
  std::unique_ptr<TscenaDX> scena_;
  Tmaliar maliar_;
  std::vector<Tplocha2D> posledne_;
};

TEST_F(MaliarTest, every_change_of_the_description_shows_in_the_next_frame) {
  struct Krok {
    std::string meno;
    std::function<void(TpopisSnimky&)> zmen;
    int najviac = 640 * 480 / 4;  // pixels painted anew at most: only around the change
  };
  const std::vector<Krok> kroky = {
      {"a rock moved by a pixel", [](TpopisSnimky& s) { std::get<Elipsa>(s.prvky[4]).l += 1; }},
      {"a rock removed", [](TpopisSnimky& s) { s.prvky.erase(s.prvky.begin() + 4); }},
      // The score's smoothed letters reach tiles the rock does not: drawn there twice, they
      // would come out stronger.
      {"a small rock added under part of the score",
       [](TpopisSnimky& s) {
         s.prvky.insert(s.prvky.begin() + 5,
                        Elipsa{.l = 300, .t = 30, .r = 316, .b = 46, .farba = zelenaSkaly});
       }},
      {"the fish moves under its rock",
       [](TpopisSnimky& s) { std::get<Obrazok>(s.prvky[1]).x += 3; }},
      {"the fish turns",
       [](TpopisSnimky& s) { std::get<Obrazok>(s.prvky[1]).obrazok = obr::velkaL; }},
      {"the fish is drawn over its rock instead of under it",
       [](TpopisSnimky& s) { std::swap(s.prvky[1], s.prvky[3]); }},
      {"the score's text changes",
       [](TpopisSnimky& s) { std::get<Text>(s.prvky[6]).text = "1250"; }},
      {"the score's colour alone changes",
       [](TpopisSnimky& s) { std::get<Text>(s.prvky[6]).farba = biela; }},
      {"the bar shortens", [](TpopisSnimky& s) { std::get<Obdlznik>(s.prvky[4]).r = 80; }},
      {"the diver fades further",
       [](TpopisSnimky& s) { std::get<ObrazokPriehladny>(s.prvky[2]).alfa = 40; }},
      {"a small fish passes over the faint diver's edge",
       [](TpopisSnimky& s) {
         s.prvky.push_back(Obrazok{.obrazok = obr::malaR, .x = 395, .y = 305, .kluc = true});
       }},
      // The line is painted anew only around the fish, not along its whole length.
      {"a small fish swims up to the surface line",
       [](TpopisSnimky& s) {
         s.prvky.insert(s.prvky.end() - 2,
                        Obrazok{.obrazok = obr::malaR, .x = 150, .y = 90, .kluc = true});
       },
       640 * 8},
      {"a shoal of six small fish comes",
       [](TpopisSnimky& s) {
         for (int32_t x = 20; x < 260; x += 40) {
           s.prvky.insert(s.prvky.begin() + 1,
                          Obrazok{.obrazok = obr::malaR, .x = x, .y = 420, .kluc = true});
         }
       }},
      // Everything after the shoal is as before and stays on the back buffer.
      {"the shoal swims on",
       [](TpopisSnimky& s) {
         for (size_t i = 1; i <= 6; ++i) std::get<Obrazok>(s.prvky[i]).x += 2;
       },
       640 * 8},
      {"the surface line goes", [](TpopisSnimky& s) { s.prvky.erase(s.prvky.end() - 2); }},
  };

  TpopisSnimky s = zakladnaSnimka();
  over(s, "the first frame");
  EXPECT_EQ(plocha(posledne_), 640 * 480) << "the first frame is painted whole";
  over(s, "the same frame again");
  EXPECT_EQ(plocha(posledne_), 0) << "an unchanged frame paints nothing";
  for (const Krok& k : kroky) {
    k.zmen(s);
    over(s, k.meno);
    EXPECT_GT(plocha(posledne_), 0) << k.meno;
    EXPECT_LE(plocha(posledne_), k.najviac) << k.meno << ": only around the change";
  }
}

TEST_F(MaliarTest, an_altered_back_buffer_or_a_moved_background_brings_back_the_whole_frame) {
  TpopisSnimky s = zakladnaSnimka();
  over(s, "the first frame");
  postupna_.zadnyBuffer().fill(Qt::magenta);
  over(s, "after the back buffer was filled");
  EXPECT_EQ(plocha(posledne_), 640 * 480);

  // Moved off the corner the background no longer covers the frame: painted whole, over what
  // the last frame left.
  std::get<Obrazok>(s.prvky[0]).x = 5;
  over(s, "the background moved");
  std::get<Obrazok>(s.prvky[0]).x = 0;
  over(s, "the background back in place");
  EXPECT_EQ(plocha(posledne_), 640 * 480);
}

}  // namespace
