#include "platform/zobrazenie.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include "platform/zvacsenie.h"

void Tzobrazenie::ukaz(QPainter& p, const QImage& snimka, QSize plocha, const QString& oznam,
                       QImage* pamat, QPoint posun) {
  mierka_ = najvacsiaMierka(plocha.width(), plocha.height(), snimka.width(), snimka.height());
  const QSize velkost = snimka.size() * mierka_;
  blok_ = QRect(
      QPoint((plocha.width() - velkost.width()) / 2, (plocha.height() - velkost.height()) / 2),
      velkost);
  if (blok_.left() < 0) blok_.moveLeft(0);
  if (blok_.top() < 0) blok_.moveTop(0);

  // Black only where the block does not reach: most frames have no border at all.
  const QRegion okolie = QRegion(QRect(QPoint(), plocha)) - QRegion(blok_);
  for (const QRect& r : okolie) p.fillRect(r, Qt::black);

  const QRect vPamati = blok_.translated(posun);
  const bool priamo = pamat != nullptr && snimka.format() == QImage::Format_RGB32 &&
                      (pamat->format() == QImage::Format_RGB32 ||
                       pamat->format() == QImage::Format_ARGB32_Premultiplied) &&
                      pamat->rect().contains(vPamati);
  if (mierka_ == 1) {
    p.drawImage(blok_.topLeft(), snimka);
  } else if (priamo) {
    // RGB32 keeps 0xff in its unused byte, so its pixels are already opaque ARGB32 ones.
    auto* ciel =
        reinterpret_cast<uint32_t*>(pamat->bits() + vPamati.top() * pamat->bytesPerLine()) +
        vPamati.left();
    zvacsi(reinterpret_cast<const uint32_t*>(snimka.constBits()), snimka.width(), snimka.height(),
           snimka.bytesPerLine() / 4, ciel, pamat->bytesPerLine() / 4, mierka_);
  } else {
    if (zvacsena_.size() != velkost) zvacsena_ = QImage(velkost, QImage::Format_RGB32);
    zvacsi(reinterpret_cast<const uint32_t*>(snimka.constBits()), snimka.width(), snimka.height(),
           snimka.bytesPerLine() / 4, reinterpret_cast<uint32_t*>(zvacsena_.bits()),
           zvacsena_.bytesPerLine() / 4, mierka_);
    p.drawImage(blok_.topLeft(), zvacsena_);
  }
  if (!oznam.isEmpty()) kresliOznam(p, oznam);
}

void Tzobrazenie::kresliOznam(QPainter& p, const QString& oznam) const {
  // Large white capitals on a dark band across the middle of the playfield, at the frame's
  // scale so it looks the same at every size.
  QFont pismo("DejaVu Sans");
  pismo.setStyleHint(QFont::SansSerif);
  pismo.setBold(true);
  pismo.setPixelSize(32 * mierka_);
  const QFontMetrics m(pismo);
  const int vyska = m.height() + 16 * mierka_;
  QRect pas(blok_.left(), blok_.center().y() - vyska / 2, blok_.width(), vyska);
  p.fillRect(pas, QColor(0, 0, 0, 160));
  p.setFont(pismo);
  p.setPen(Qt::white);
  p.drawText(pas, Qt::AlignCenter, oznam);
}
