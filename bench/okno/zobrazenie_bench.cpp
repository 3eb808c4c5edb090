// The present step at scales 1 to 4: the finished 640 x 480 frame put on a window-sized image
// as whole-number blocks (Tzobrazenie, written straight into the image as into the window's
// backing store), beside Qt's own scaled drawing of the same frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/zobrazenie.h"

namespace {

QImage snimka() {
  QImage s(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) s.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
  return s;
}

void BM_ukaz(benchmark::State& stav) {
  const int s = static_cast<int>(stav.range(0));
  const QImage zdroj = snimka();
  QImage okno(640 * s, 480 * s, QImage::Format_RGB32);  // the window's backing store
  Tzobrazenie zobrazenie;
  for (auto _ : stav) {
    QPainter p(&okno);
    zobrazenie.ukaz(p, zdroj, okno.size(), QRegion(okno.rect()), &okno);
    benchmark::DoNotOptimize(okno.constBits());
  }
}
BENCHMARK(BM_ukaz)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_ukazQtZvacsenim(benchmark::State& stav) {
  const int s = static_cast<int>(stav.range(0));
  const QImage zdroj = snimka();
  QImage okno(640 * s, 480 * s, QImage::Format_RGB32);
  for (auto _ : stav) {
    QPainter p(&okno);
    p.drawImage(QRect(0, 0, 640 * s, 480 * s), zdroj);
    benchmark::DoNotOptimize(okno.constBits());
  }
}
BENCHMARK(BM_ukazQtZvacsenim)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
