#include "okno/skupiny_zmien.h"

#include <algorithm>

namespace {

bool dotykaju(const Tplocha2D& a, const Tplocha2D& b) {
  return a.x <= b.x + b.sirka && b.x <= a.x + a.sirka && a.y <= b.y + b.vyska &&
         b.y <= a.y + a.vyska;
}

Tplocha2D spolu(const Tplocha2D& a, const Tplocha2D& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.sirka, b.x + b.sirka) - x,
          std::max(a.y + a.vyska, b.y + b.vyska) - y};
}

}  // namespace

std::vector<Tplocha2D> skupinyZmien(const std::vector<Tplocha2D>& obdlzniky) {
  std::vector<Tplocha2D> skupiny;
  for (const Tplocha2D& o : obdlzniky) {
    if (o.sirka <= 0 || o.vyska <= 0) continue;
    // A grown box may now touch boxes it did not before: merge until none touch. A frame has a
    // few dozen rectangles, so the quadratic walk costs nothing next to painting them.
    Tplocha2D box = o;
    for (size_t i = 0; i < skupiny.size();) {
      if (dotykaju(skupiny[i], box)) {
        box = spolu(skupiny[i], box);
        skupiny.erase(skupiny.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    skupiny.push_back(box);
  }
  return skupiny;
}
