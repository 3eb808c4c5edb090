#include "okno/zvacsenie.h"

#include <algorithm>
#include <cstring>

int najvacsiaMierka(int plochaSirka, int plochaVyska, int sirka, int vyska) {
  if (sirka <= 0 || vyska <= 0) return 1;
  return std::max(1, std::min(plochaSirka / sirka, plochaVyska / vyska));
}

namespace {

// One whole row widened, with the scale known at compile time so the inner loop unrolls.
template <int S>
void rozsirRiadok(const uint32_t* z, int sirka, uint32_t* c) {
  for (int x = 0; x < sirka; ++x) {
    const uint32_t p = z[x];
    for (int k = 0; k < S; ++k) *c++ = p;
  }
}

// Columns od .. po - 1 of the widened row z, written to c[od .. po - 1]: a block cut at either
// end pixel by pixel, the whole blocks between in one go.
void rozsirRiadok(const uint32_t* z, int s, int od, int po, uint32_t* c) {
  if (s == 1) {
    std::memcpy(c + od, z + od, static_cast<std::size_t>(po - od) * sizeof(uint32_t));
    return;
  }
  const int celeOd = (od + s - 1) / s * s;
  const int celePo = po / s * s;
  if (celeOd < celePo && s <= 4) {
    std::fill(c + od, c + celeOd, z[od / s]);
    const int bloky = (celePo - celeOd) / s;
    switch (s) {
      case 2:
        rozsirRiadok<2>(z + celeOd / s, bloky, c + celeOd);
        break;
      case 3:
        rozsirRiadok<3>(z + celeOd / s, bloky, c + celeOd);
        break;
      default:
        rozsirRiadok<4>(z + celeOd / s, bloky, c + celeOd);
        break;
    }
    if (po > celePo) std::fill(c + celePo, c + po, z[celePo / s]);
    return;
  }
  for (int sx = od / s; sx * s < po; ++sx) {
    const int a = std::max(od, sx * s);
    const int b = std::min(po, sx * s + s);
    std::fill(c + a, c + b, z[sx]);
  }
}

}  // namespace

void zvacsi(const uint32_t* zdroj, int sirka, int vyska, std::ptrdiff_t riadokZdroja, int s,
            uint32_t* ciel, std::ptrdiff_t riadokCiela, Tplocha2D o) {
  const int od = std::max(o.x, 0);
  const int po = std::min(o.x + o.sirka, sirka * s);
  const int hore = std::max(o.y, 0);
  const int dole = std::min(o.y + o.vyska, vyska * s);
  if (od >= po || hore >= dole) return;
  const std::size_t bajtov = static_cast<std::size_t>(po - od) * sizeof(uint32_t);
  const uint32_t* vzor = nullptr;  // the row already written for this source row
  int vzorZdroja = -1;
  for (int y = hore; y < dole; ++y) {
    uint32_t* riadok = ciel + y * riadokCiela;
    if (y / s != vzorZdroja) {
      vzorZdroja = y / s;
      rozsirRiadok(zdroj + vzorZdroja * riadokZdroja, s, od, po, riadok);
      vzor = riadok + od;
    } else {
      // The block's other rows are copies of the row above.
      std::memcpy(riadok + od, vzor, bajtov);
    }
  }
}

std::vector<Tplocha2D> zmeny(const uint32_t* nova, uint32_t* stara, int sirka, int vyska,
                             std::ptrdiff_t riadok, int pasmo) {
  std::vector<Tplocha2D> vysledok;
  const std::size_t bajtov = static_cast<std::size_t>(sirka) * sizeof(uint32_t);
  for (int y0 = 0; y0 < vyska; y0 += pasmo) {
    const int y1 = std::min(vyska, y0 + pasmo);
    int od = sirka, po = 0, prvy = -1, posledny = -1;
    for (int y = y0; y < y1; ++y) {
      const uint32_t* n = nova + y * riadok;
      uint32_t* st = stara + y * riadok;
      if (std::memcmp(n, st, bajtov) == 0) continue;
      int a = 0;
      while (n[a] == st[a]) ++a;
      int b = sirka - 1;
      while (n[b] == st[b]) --b;
      od = std::min(od, a);
      po = std::max(po, b + 1);
      if (prvy < 0) prvy = y;
      posledny = y;
      std::memcpy(st, n, bajtov);
    }
    if (prvy >= 0) vysledok.push_back({od, prvy, po - od, posledny - prvy + 1});
  }
  return vysledok;
}
