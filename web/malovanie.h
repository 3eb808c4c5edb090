#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One picture of the catalogue in the browser: pixels as the page decoded them, R G B A bytes
// in memory order, all opaque.
struct ObrazokStranky {
  int sirka = 0;
  int vyska = 0;
  std::vector<uint32_t> body;
};

// A text the page writes over the finished picture with its own fonts: the back buffer knows no
// fonts. (x, y) is the top-left corner of the character cells; naStred puts x at the middle.
struct TextSnimky {
  std::string pismo;
  int vyska = 0;
  uint32_t farba = 0;
  bool vypln = false;
  uint32_t farbaVyplne = 0;
  int x = 0;
  int y = 0;
  bool naStred = false;
  std::string text;
};

// The back buffer of the page, painted with the same conventions, pixel for pixel, as the
// desktop's surface: rectangles and lines right and bottom exclusive, discs filled row by row,
// the invisible diver scaled to the nearest source pixel and blended with a constant opacity.
class Tmalovanie {
 public:
  Tmalovanie(int sirka, int vyska);

  int sirka() const { return sirka_; }
  int vyska() const { return vyska_; }
  const uint32_t* body() const { return body_.data(); }
  const std::vector<TextSnimky>& texty() const { return texty_; }

  void zacni();  // a new frame: no texts yet

  // Top-left corner at (x, y), clipped; with kluc, pure white pixels left out.
  void obrazok(const ObrazokStranky& o, int x, int y, bool kluc);
  // Scaled into (l, t, r, b) and blended at opacity alfa of 255; with kluc, pure white pixels
  // left out.
  void obrazokPriehladne(const ObrazokStranky& o, int l, int t, int r, int b, int alfa, bool kluc);
  // Outline in obrys on the boundary of (l, t, r, b); inside in vypln when vyplnit.
  void obdlznik(int l, int t, int r, int b, uint32_t obrys, bool vyplnit, uint32_t vypln);
  // The ellipse inscribed in (l, t, r, b): a pixel is filled when its centre lies inside.
  void elipsa(int l, int t, int r, int b, uint32_t farba);
  void vodorovnaCiara(int x1, int x2, int y, uint32_t farba);  // x2 left out
  void text(TextSnimky t) { texty_.push_back(std::move(t)); }

 private:
  void vypln(int l, int t, int w, int h, uint32_t farba);

  int sirka_;
  int vyska_;
  std::vector<uint32_t> body_;
  std::vector<TextSnimky> texty_;
};

// A colour as the buffer holds it.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
  return r | (g << 8) | (b << 16) | 0xFF000000u;
}
