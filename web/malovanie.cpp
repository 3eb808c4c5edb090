/*
 * Paints into one row-major buffer of 32-bit pixels, clipping each shape and picture to it.
 * Rectangles and lines go through vypln, pictures are copied or scaled and blended, and texts are
 * only collected. Later calls paint over earlier ones.
 */
#include "web/malovanie.h"

#include <algorithm>
#include <cmath>

namespace {

// Each of the four bytes times a / 255, rounded, as the desktop's blending rounds it.
uint32_t nasobBajty(uint32_t x, uint32_t a) {
  uint32_t vysledok = 0;
  for (int posun = 0; posun < 32; posun += 8) {
    uint32_t t = ((x >> posun) & 0xFF) * a;
    // Divides by 255 with shifts alone: 200 * 100 = 20000 gives (20000 + 78 + 128) >> 8 = 78.
    t = (t + (t >> 8) + 0x80) >> 8;
    vysledok |= (t & 0xFF) << posun;
  }
  return vysledok;
}

constexpr uint32_t biela = 0x00FFFFFF;

// The mask drops the top byte, so opacity plays no part in the match.
bool jeKluc(uint32_t bod) {
  return (bod & biela) == biela;
}

}  // namespace

Tmalovanie::Tmalovanie(int sirka, int vyska)
    : sirka_(sirka), vyska_(vyska), body_(static_cast<size_t>(sirka) * vyska, rgb(0, 0, 0)) {}

// The pixels stay, so whatever the new frame does not paint over still shows the previous one.
void Tmalovanie::zacni() {
  texty_.clear();
}

void Tmalovanie::obrazok(const ObrazokStranky& o, int x, int y, bool kluc) {
  // Bounds in source columns: x = -10 skips the first ten, and x = 630 in a 640-wide buffer stops
  // after ten.
  const int od = std::max(0, -x);
  const int po = std::min(o.sirka, sirka_ - x);
  for (int r = std::max(0, -y); r < std::min(o.vyska, vyska_ - y); ++r) {
    const uint32_t* zdroj = &o.body[static_cast<size_t>(r) * o.sirka];
    uint32_t* ciel = &body_[static_cast<size_t>(y + r) * sirka_ + x];
    for (int s = od; s < po; ++s) {
      if (!kluc || !jeKluc(zdroj[s])) ciel[s] = zdroj[s];
    }
  }
}

void Tmalovanie::obrazokPriehladne(const ObrazokStranky& o, int l, int t, int r, int b, int alfa,
                                   bool kluc) {
  if (r <= l || b <= t || o.sirka == 0 || o.vyska == 0) return;
  // Source steps in 16.16 fixed point; each target pixel takes the source pixel under its
  // centre. The opacity goes to 256ths and back to 255ths, as on the desktop.
  const double sx = static_cast<double>(o.sirka) / (r - l);
  const double sy = static_cast<double>(o.vyska) / (b - t);
  const int krokX = static_cast<int>(65536 * sx);
  const int krokY = static_cast<int>(65536 * sy);
  const int x1 = std::max(l, 0);
  const int y1 = std::max(t, 0);
  int w = std::min(r, sirka_) - x1;
  int h = std::min(b, vyska_) - y1;
  if (w <= 0 || h <= 0) return;
  // Measured from l, not x1, so clipping does not shift the picture. The -1 gives a centre on a
  // source boundary to the earlier pixel: at half size the first centre is 65536 - 1, pixel 0.
  const uint32_t zaciatokX =
      static_cast<uint32_t>(static_cast<int>(std::ceil((x1 + 0.5 - l) * sx * 65536)) - 1);
  uint32_t zdrojY =
      static_cast<uint32_t>(static_cast<int>(std::ceil((y1 + 0.5 - t) * sy * 65536)) - 1);
  // Indices only grow, so testing the last row and column is enough to keep reads inside the
  // source.
  if (static_cast<int>((zdrojY + static_cast<uint32_t>(krokY) * (h - 1)) >> 16) >= o.vyska) --h;
  if (static_cast<int>((zaciatokX + static_cast<uint32_t>(krokX) * (w - 1)) >> 16) >= o.sirka) --w;
  // The round trip can lose one: 255 stays 255, but 100 ends as 25500 >> 8 = 99.
  const int stupne256 = static_cast<int>(std::lround(alfa / 255.0 * 256));
  const uint32_t a = static_cast<uint32_t>(stupne256 * 255) >> 8;
  for (int y = 0; y < h; ++y, zdrojY += krokY) {
    const uint32_t* zdroj = &o.body[static_cast<size_t>(zdrojY >> 16) * o.sirka];
    uint32_t* ciel = &body_[static_cast<size_t>(y1 + y) * sirka_ + x1];
    uint32_t zdrojX = zaciatokX;
    for (int x = 0; x < w; ++x, zdrojX += krokX) {
      const uint32_t bod = zdroj[zdrojX >> 16];
      if (kluc && jeKluc(bod)) continue;  // a transparent source pixel leaves the target as it is
      // With the source made opaque, the top byte of s equals a. The two weights then add up to
      // 255, so no byte carries into the next and an opaque target stays opaque.
      const uint32_t s = nasobBajty(bod | 0xFF000000u, a);
      ciel[x] = s + nasobBajty(ciel[x], 255 - (s >> 24));
    }
  }
}

void Tmalovanie::vypln(int l, int t, int w, int h, uint32_t farba) {
  const int x1 = std::max(l, 0);
  // A rectangle wholly to the left gives a negative x2, which std::max below turns into an empty
  // range.
  const int x2 = std::min(l + w, sirka_);
  for (int y = std::max(t, 0); y < std::min(t + h, vyska_); ++y) {
    std::fill(&body_[static_cast<size_t>(y) * sirka_ + x1], &body_[static_cast<size_t>(y) * sirka_ + std::max(x1, x2)], farba);
  }
}

void Tmalovanie::obdlznik(int l, int t, int r, int b, uint32_t obrys, bool vyplnit,
                          uint32_t farbaVyplne) {
  if (r <= l || b <= t) return;
  const int w = r - l;
  const int h = b - t;
  // At a width or height of 2 or less the outline covers everything, leaving no inside to fill.
  if (vyplnit && w > 2 && h > 2) vypln(l + 1, t + 1, w - 2, h - 2, farbaVyplne);
  vypln(l, t, w, 1, obrys);
  vypln(l, b - 1, w, 1, obrys);
  vypln(l, t, 1, h, obrys);
  vypln(r - 1, t, 1, h, obrys);
}

void Tmalovanie::vodorovnaCiara(int x1, int x2, int y, uint32_t farba) {
  if (x2 > x1) vypln(x1, y, x2 - x1, 1, farba);
  // Leftwards x1 is still painted and x2 is not: from 5 to 2 fills 3, 4 and 5.
  if (x2 < x1) vypln(x2 + 1, y, x1 - x2, 1, farba);
}

void Tmalovanie::elipsa(int l, int t, int r, int b, uint32_t farba) {
  if (r <= l || b <= t) return;
  const double cx = (l + r) / 2.0;
  const double cy = (t + b) / 2.0;
  const double rx = (r - l) / 2.0;
  const double ry = (b - t) / 2.0;
  for (int y = std::max(t, 0); y < std::min(b, vyska_); ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    const double pol = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // Both ends are inclusive and tested at pixel centres: in a 4 x 4 box, row 0 has pol about
    // 1.32, so od = 1 and po = 2.
    const int od = std::max(static_cast<int>(std::ceil(cx - pol - 0.5)), std::max(l, 0));
    const int po =
        std::min(static_cast<int>(std::floor(cx + pol - 0.5)), std::min(r - 1, sirka_ - 1));
    for (int x = od; x <= po; ++x) body_[static_cast<size_t>(y) * sirka_ + x] = farba;
  }
}
