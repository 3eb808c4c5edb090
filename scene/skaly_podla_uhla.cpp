#include "scene/skaly_podla_uhla.h"

#include <algorithm>
#include <cmath>

int32_t TskalyPodlaUhla::smer(double ux, double uy) {
  // Not the angle itself but a value from 0 to 4 that grows with it, as the angle's tangent
  // would within each quarter, at the cost of one division.
  const double p = uy / (std::abs(ux) + std::abs(uy));
  const double uhol = ux >= 0 ? p + 1 : 3 - p;
  return std::clamp(static_cast<int32_t>(uhol * (sektorov / 4.0)), 0, sektorov - 1);
}

void TskalyPodlaUhla::postav(double x, double y, const std::vector<Tskala>& skaly, double okraj) {
  stredX_ = x;
  stredY_ = y;
  slov_ = (skaly.size() + 63) / 64;
  masky_.assign(static_cast<size_t>(sektorov) * slov_, 0);
  vsetky_.assign(slov_, 0);
  cisla_.resize(skaly.size());
  blizsieNez_.resize(skaly.size());
  for (size_t k = 0; k < skaly.size(); ++k) {
    const Tskala& s = skaly[k];
    const uint64_t bit = uint64_t{1} << (k % 64);
    const size_t slovo = k / 64;
    cisla_[k] = s.cislo;
    vsetky_[slovo] |= bit;
    const double rx = s.x - x;
    const double ry = s.y - y;
    const double d = std::sqrt(rx * rx + ry * ry);
    const double m = std::abs(s.polomer) + okraj;
    // Within m of a segment ending at the centre: within m of the centre, or at most asin(m / d)
    // off the segment's direction and no farther than its other end and m.
    blizsieNez_[k] = d > m ? (d - m) * (d - m) : -1.0;
    if (!(d > m + 1)) {  // also what is not a number
      for (int32_t i = 0; i < sektorov; ++i) masky_[static_cast<size_t>(i) * slov_ + slovo] |= bit;
      continue;
    }
    const double sinus = m / d;
    const double kosinus = std::sqrt(1 - sinus * sinus);
    // The rock's direction turned by the half angle it covers, each way; a sector more on either
    // side takes up the rounding.
    const int32_t od = smer(rx * kosinus + ry * sinus, ry * kosinus - rx * sinus) - 1;
    const int32_t po = smer(rx * kosinus - ry * sinus, ry * kosinus + rx * sinus) + 1;
    const int32_t dlzka = ((po - od) % sektorov + sektorov) % sektorov;
    for (int32_t i = 0; i <= dlzka; ++i) {
      const int32_t sektor = ((od + i) % sektorov + sektorov) % sektorov;
      masky_[static_cast<size_t>(sektor) * slov_ + slovo] |= bit;
    }
  }
}
