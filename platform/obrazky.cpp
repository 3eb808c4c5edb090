/*
 * Turns loaded pictures into copies ready for drawing and paints those through the surface's
 * shared painter. After a picture or its key changes, priprav() or obnov() must run again, or the
 * old copy keeps being drawn.
 */
#include "platform/obrazky.h"

#include <QPainter>

#include "platform/chyba_obrazka.h"
#include "platform/plocha.h"

void Tobrazok::priprav() {
  if (!kluc) {
    pripraveny_ = obraz.convertToFormat(QImage::Format_RGB32);
    return;
  }
  QImage s = obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb hladany = *kluc & 0x00FFFFFF;
  for (int y = 0; y < s.height(); ++y) {
    auto* riadok = reinterpret_cast<QRgb*>(s.scanLine(y));
    for (int x = 0; x < s.width(); ++x) {
      // Alpha is left out of the comparison. Pixels are either 0, fully transparent, or opaque, so
      // both are valid premultiplied values.
      riadok[x] = (riadok[x] & 0x00FFFFFF) == hladany ? 0 : (riadok[x] | 0xFF000000);
    }
  }
  pripraveny_ = std::move(s);
}

void Tobrazok::kresli(Tplocha& plocha, int x, int y) const {
  QPainter& p = plocha.painter();
  p.drawImage(x, y, kresleny());
}

void Tobrazok::kresliPriehladne(Tplocha& plocha, int l, int t, int r, int b, int alfa) const {
  if (r <= l || b <= t) return;
  QPainter& p = plocha.painter();
  // The painter is shared, so the opacity must not carry over to later drawing.
  p.save();
  p.setOpacity(alfa / 255.0);
  p.drawImage(QRect(l, t, r - l, b - t), kresleny());
  p.restore();
}

Tobrazok& TzoznamObrazkov::pridaj() {
  // Adding another item may move the vector's storage, which ends the life of references returned
  // earlier.
  return polozky_.emplace_back();
}

void TzoznamObrazkov::obnov() {
  for (Tobrazok& o : polozky_) o.priprav();
}

const Tobrazok& TzoznamObrazkov::najdi(const QString& meno) const {
  for (const Tobrazok& o : polozky_) {
    if (o.meno == meno) return o;
  }
  throw TchybaObrazka("Image '" + meno.toStdString() + "' not found");
}
