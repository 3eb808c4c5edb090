#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One frame described without any drawing library: what goes into the 640 x 480 back buffer,
// in drawing order, each later item over the earlier ones. Plain values only, so that any
// front end (the Qt window, a browser canvas) paints the same frame from it and it could be
// written out as text. Everything is in whole pixels, x to the right and y down from the
// top-left corner; whatever the frame leaves uncovered keeps the previous frame's pixels.
// Items compare field by field: equal items paint the same pixels over the same pixels.
namespace popis {

// Opaque colour as 0xRRGGBB.
using Farba = uint32_t;

// A picture of the catalogue (draw/katalog_obrazkov.h), by its index there, with its top-left
// corner at (x, y), clipped to the frame. With kluc, its pure white pixels are left out.
struct Obrazok {
  int32_t obrazok = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool kluc = false;

  friend bool operator==(const Obrazok&, const Obrazok&) = default;
};

// A picture of the catalogue scaled into the rectangle (l, t, r, b), right and bottom
// exclusive, and blended over what lies beneath at opacity alfa of 255 (key pixels, with
// kluc, left out). An empty rectangle draws nothing.
struct ObrazokPriehladny {
  int32_t obrazok = 0;
  int32_t l = 0;
  int32_t t = 0;
  int32_t r = 0;
  int32_t b = 0;
  int32_t alfa = 255;
  bool kluc = false;

  friend bool operator==(const ObrazokPriehladny&, const ObrazokPriehladny&) = default;
};

// The rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1: a one-pixel outline on that
// boundary, the inside (when wider and higher than 2) filled when vyplnit. Empty: nothing.
struct Obdlznik {
  int32_t l = 0;
  int32_t t = 0;
  int32_t r = 0;
  int32_t b = 0;
  Farba obrys = 0;
  bool vyplnit = false;
  Farba vypln = 0;

  friend bool operator==(const Obdlznik&, const Obdlznik&) = default;
};

// The horizontal line on row y from column x1 towards x2, x2 itself left out.
struct Ciara {
  int32_t x1 = 0;
  int32_t x2 = 0;
  int32_t y = 0;
  Farba farba = 0;

  friend bool operator==(const Ciara&, const Ciara&) = default;
};

// A filled ellipse inscribed in the box (l, t, r, b), right and bottom exclusive: a pixel is
// filled when its centre lies inside, so a circle reaches the middle of every edge of its box.
struct Elipsa {
  int32_t l = 0;
  int32_t t = 0;
  int32_t r = 0;
  int32_t b = 0;
  Farba farba = 0;

  friend bool operator==(const Elipsa&, const Elipsa&) = default;
};

enum class Zarovnanie : uint8_t {
  vlavo,   // the text's left edge on x
  naStred  // left edge on x - w / 2: w the text's advance width in whole pixels, halved down
};

// A line of text in the font of that family and character height in pixels, smoothed. y is the
// top of the character cells (the baseline lies the font's ascent below it). With vyplnit, the
// cells (advance width x font height) are first filled with vypln.
struct Text {
  std::string text;
  std::string pismo;
  int32_t vyska = 0;
  Farba farba = 0;
  int32_t x = 0;
  int32_t y = 0;
  Zarovnanie zarovnanie = Zarovnanie::vlavo;
  bool vyplnit = false;
  Farba vypln = 0;

  friend bool operator==(const Text&, const Text&) = default;
};

using Prvok = std::variant<Obrazok, ObrazokPriehladny, Obdlznik, Ciara, Elipsa, Text>;

}  // namespace popis

// The frame: its items in drawing order.
struct TpopisSnimky {
  std::vector<popis::Prvok> prvky;

  void pridaj(popis::Prvok prvok) { prvky.push_back(std::move(prvok)); }
};
