#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "platform/platno.h"
#include "platform/zobrazenie.h"
#include "okno/zvacsenie.h"

// The drawing surface: a control on the window that owns a back buffer. A frame is drawn into
// the back buffer (pictures and the canvas), then ukaz() puts it on screen. The back buffer is
// never cleared, so whatever a frame leaves uncovered keeps the previous frame's pixels. The
// control may be larger than the frame: it is shown in whole-number blocks, centred.
class Tplocha : public QWidget {
 public:
  explicit Tplocha(QWidget* rodic = nullptr);
  ~Tplocha() override;

  // Sizes the control and its back buffer together; the window sizes itself around the control.
  void nastavVelkost(int sirka, int vyska);

  // Ready to draw: a back buffer exists.
  bool pripravena() const { return !zadny_.isNull(); }

  // The back buffer and the one painter on it, begun at its first use and open from frame to
  // frame until uvolniPlatno (the raster painter writes straight into the pixels, so they can
  // be read and shown meanwhile).
  QImage& zadnyBuffer() { return zadny_; }
  QPainter& painter();

  // The canvas of the back buffer; its font, fill and pen settings last from frame to frame.
  Tplatno& platno() { return platno_; }
  // Ends the drawing on the back buffer, as before it is replaced.
  void uvolniPlatno();

  // Shows the finished back buffer on the window; only the parts zmenene (in pixels of the
  // frame) differ from the frame shown before.
  void ukaz(const std::vector<Tplocha2D>& zmenene);

  // The whole-number scale the frame is shown at, from the control's size in physical pixels.
  int mierka() const;
  // The control's size, in logical pixels, that shows the frame at scale s with no border.
  QSize velkostPreMierku(int s) const;

  QSize sizeHint() const override;

 private:
  // The window's area, in logical pixels, that shows the frame's rectangles zmenene, on a screen
  // of pomer physical pixels to a logical one.
  QRegion oblastNaOkne(const std::vector<Tplocha2D>& zmenene, qreal pomer) const;
  int mierkaPri(qreal pomer) const;

 protected:
  void paintEvent(QPaintEvent* udalost) override;

 private:
  QImage zadny_;
  QPainter painter_;
  Tplatno platno_;
  QImage predosly_;                      // the frame shown last, to find what the next one changes
  static constexpr int pasmoZmien = 16;  // rows compared as one band
  Tzobrazenie zobrazenie_;
};
