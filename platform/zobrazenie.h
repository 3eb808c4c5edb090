#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;

// The present step: the finished frame put on the drawing surface as whole-number blocks of
// physical pixels, centred, with black around it.
class Tzobrazenie {
 public:
  // Where the frame's block lies on a surface of plocha physical pixels, and at what scale.
  static int mierkaPre(QSize plocha, QSize snimka);
  static QRect blokPre(QSize plocha, QSize snimka);

  // Paints the part oblast of a surface of plocha physical pixels through p (whose coordinates
  // are then physical pixels, whatever the screen's pixel ratio). When the image p paints on
  // is known (pamat, with the surface's top-left at posun in it), the blocks are written
  // straight into it: one pass over the pixels instead of enlarging into a copy and drawing
  // that. Nothing outside oblast is written.
  void ukaz(QPainter& p, const QImage& snimka, QSize plocha, const QRegion& oblast,
            QImage* pamat = nullptr, QPoint posun = QPoint());

  // The scale and the block's rectangle (physical pixels) of the last painting.
  int mierka() const { return mierka_; }
  QRect blok() const { return blok_; }

 private:
  QImage zvacsena_;  // the frame in blocks, where it cannot be written straight to the window
  int mierka_ = 1;
  QRect blok_;
};
