#include "platform/zobrazenie.h"

#include <QPainter>

#include "okno/zvacsenie.h"

int Tzobrazenie::mierkaPre(QSize plocha, QSize snimka) {
  return najvacsiaMierka(plocha.width(), plocha.height(), snimka.width(), snimka.height());
}

QRect Tzobrazenie::blokPre(QSize plocha, QSize snimka) {
  const QSize velkost = snimka * mierkaPre(plocha, snimka);
  // Centred; larger than the surface (a window made smaller than the frame), from its corner.
  return QRect(QPoint(std::max(0, (plocha.width() - velkost.width()) / 2),
                      std::max(0, (plocha.height() - velkost.height()) / 2)),
               velkost);
}

void Tzobrazenie::ukaz(QPainter& p, const QImage& snimka, QSize plocha, const QRegion& oblast,
                       QImage* pamat, QPoint posun) {
  mierka_ = mierkaPre(plocha, snimka.size());
  blok_ = blokPre(plocha, snimka.size());

  // Black only where the block does not reach: most frames have no border at all.
  const QRegion okolie = (QRegion(QRect(QPoint(), plocha)) - QRegion(blok_)) & oblast;
  for (const QRect& r : okolie) p.fillRect(r, Qt::black);

  const bool priamo = pamat != nullptr && snimka.format() == QImage::Format_RGB32 &&
                      (pamat->format() == QImage::Format_RGB32 ||
                       pamat->format() == QImage::Format_ARGB32_Premultiplied) &&
                      pamat->rect().contains(blok_.translated(posun));
  const auto* zdroj = reinterpret_cast<const uint32_t*>(snimka.constBits());
  const int riadokZdroja = snimka.bytesPerLine() / 4;
  for (const QRect& r : oblast& blok_) {
    const Tplocha2D o{r.x() - blok_.x(), r.y() - blok_.y(), r.width(), r.height()};
    if (priamo) {
      // RGB32 keeps 0xff in its unused byte, so its pixels are already opaque ARGB32 ones.
      const QPoint roh = blok_.topLeft() + posun;
      auto* ciel =
          reinterpret_cast<uint32_t*>(pamat->bits() + roh.y() * pamat->bytesPerLine()) + roh.x();
      zvacsi(zdroj, snimka.width(), snimka.height(), riadokZdroja, mierka_, ciel,
             pamat->bytesPerLine() / 4, o);
    } else if (mierka_ == 1) {
      p.drawImage(r.topLeft(), snimka, r.translated(-blok_.topLeft()));
    } else {
      if (zvacsena_.size() != blok_.size()) zvacsena_ = QImage(blok_.size(), QImage::Format_RGB32);
      zvacsi(zdroj, snimka.width(), snimka.height(), riadokZdroja, mierka_,
             reinterpret_cast<uint32_t*>(zvacsena_.bits()), zvacsena_.bytesPerLine() / 4, o);
      p.drawImage(r.topLeft(), zvacsena_, r.translated(-blok_.topLeft()));
    }
  }
}
