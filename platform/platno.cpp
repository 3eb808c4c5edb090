#include "platform/platno.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/plocha.h"

Tplatno::Tplatno(Tplocha& plocha) : plocha_(plocha) {
  pisma_.push_back({QString(), -1, QFont(), QFontMetrics(QFont()), {}});
}

void Tplatno::nastavPismo(const QString& meno, int vyskaPx) {
  if (pismo_ < pisma_.size() && pisma_[pismo_].meno == meno && pisma_[pismo_].vyskaPx == vyskaPx)
    return;
  for (pismo_ = 0; pismo_ < pisma_.size(); ++pismo_) {
    if (pisma_[pismo_].meno == meno && pisma_[pismo_].vyskaPx == vyskaPx) return;
  }
  QFont pismo(meno);
  pismo.setPixelSize(vyskaPx);
  pismo.setStyleHint(QFont::SansSerif);
  pisma_.push_back({meno, vyskaPx, pismo, QFontMetrics(pismo), {}});
}

const Tplatno::Miery& Tplatno::miery(const QString& text) const {
  const Pismo& pismo = pisma_[pismo_];
  if (const auto najdene = pismo.texty.constFind(text); najdene != pismo.texty.cend())
    return *najdene;
  // Scores and levels keep changing: the ones no longer shown are let go now and then.
  if (pismo.texty.size() >= 256) pismo.texty.clear();
  const QFontMetrics& m = pismo.metriky;
  Miery miery;
  miery.sirka = m.horizontalAdvance(text);
  // Smoothing, hinting and overhanging letters may reach a little past the glyphs' own box.
  const int rezerva = 2 + m.height() / 2;
  miery.obrys = QRect(0, 0, miery.sirka, m.height())
                    .united(m.boundingRect(text).translated(0, m.ascent()))
                    .adjusted(-rezerva, -rezerva, rezerva, rezerva);
  QTextLayout rozlozenie(text, pismo.font);
  rozlozenie.setCacheEnabled(true);
  rozlozenie.beginLayout();
  QTextLine riadok = rozlozenie.createLine();
  rozlozenie.endLayout();
  if (riadok.isValid()) {
    miery.pismena = rozlozenie.glyphRuns();
    // Baseline at 0, as drawText places its point.
    for (QGlyphRun& beh : miery.pismena) {
      QList<QPointF> miesta = beh.positions();
      for (QPointF& bod : miesta) bod.ry() -= riadok.ascent();
      beh.setPositions(miesta);
    }
  }
  return *pismo.texty.insert(text, miery);
}

void Tplatno::text(int x, int y, const QString& text) {
  QPainter& p = plocha_.painter();
  const Pismo& pismo = pisma_[pismo_];
  const Miery& m = miery(text);
  if (vyplnat_) p.fillRect(x, y, m.sirka, pismo.metriky.height(), vypln_);
  p.setPen(farbaPisma_);
  const QPointF zaklad(x, y + pismo.metriky.ascent());
  for (const QGlyphRun& beh : m.pismena) p.drawGlyphRun(zaklad, beh);
}

int Tplatno::sirkaTextu(const QString& text) const {
  return miery(text).sirka;
}

QRect Tplatno::obrysTextu(int x, int y, const QString& text) const {
  return miery(text).obrys.translated(x, y);
}

void Tplatno::obdlznik(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  QPainter& p = plocha_.painter();
  const int w = r - l;
  const int h = b - t;
  if (vyplnat_ && w > 2 && h > 2) p.fillRect(l + 1, t + 1, w - 2, h - 2, vypln_);
  p.fillRect(l, t, w, 1, pero_);
  p.fillRect(l, b - 1, w, 1, pero_);
  p.fillRect(l, t, 1, h, pero_);
  p.fillRect(r - 1, t, 1, h, pero_);
}

void Tplatno::ciara(int x1, int y1, int x2, int y2) {
  QPainter& p = plocha_.painter();
  if (y1 == y2) {
    if (x2 > x1) p.fillRect(x1, y1, x2 - x1, 1, pero_);
    if (x2 < x1) p.fillRect(x2 + 1, y1, x1 - x2, 1, pero_);
    return;
  }
  if (x1 == x2) {
    if (y2 > y1) p.fillRect(x1, y1, 1, y2 - y1, pero_);
    if (y2 < y1) p.fillRect(x1, y2 + 1, 1, y1 - y2, pero_);
    return;
  }
  // Slanted lines are not drawn by the game; Qt's line is close enough for any other caller.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(pero_, 0));
  p.drawLine(x1, y1, x2, y2);
}

void Tplatno::elipsa(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  // Row by row: a pixel is filled when its centre lies inside the ellipse inscribed in the box,
  // so a circle reaches the middle of every edge of its box.
  QImage& obraz = plocha_.zadnyBuffer();
  const double cx = (l + r) / 2.0;
  const double cy = (t + b) / 2.0;
  const double rx = (r - l) / 2.0;
  const double ry = (b - t) / 2.0;
  const QRgb farba = vypln_.rgb();
  for (int y = std::max(t, 0); y < std::min(b, obraz.height()); ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    const double pol = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    const int od = std::max(static_cast<int>(std::ceil(cx - pol - 0.5)), std::max(l, 0));
    const int po =
        std::min(static_cast<int>(std::floor(cx + pol - 0.5)), std::min(r - 1, obraz.width() - 1));
    auto* riadok = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = od; x <= po; ++x) riadok[x] = farba;
  }
}
