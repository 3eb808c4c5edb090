#include "platform/plocha.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <cmath>

#include "okno/skupiny_zmien.h"
#include "okno/zvacsenie.h"

Tplocha::Tplocha(QWidget* rodic) : QWidget(rodic), platno_(*this) {
  // The frame covers the whole control: Qt need not clear it before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

Tplocha::~Tplocha() {
  if (painter_.isActive()) painter_.end();
}

void Tplocha::nastavVelkost(int sirka, int vyska) {
  uvolniPlatno();
  // Never smaller than the frame at scale 1 in physical pixels.
  const qreal pomer = devicePixelRatioF();
  setMinimumSize(static_cast<int>(std::ceil(sirka / pomer)),
                 static_cast<int>(std::ceil(vyska / pomer)));
  zadny_ = QImage(sirka, vyska, QImage::Format_RGB32);
  zadny_.fill(Qt::black);
}

QPainter& Tplocha::painter() {
  if (!painter_.isActive()) painter_.begin(&zadny_);
  return painter_;
}

void Tplocha::uvolniPlatno() {
  if (painter_.isActive()) painter_.end();
}

void Tplocha::ukaz(const std::vector<Tplocha2D>& zmenene) {
  // At scale 1 the painted parts are shown as they are. Enlarged, only what changed since the
  // last frame is shown anew (fish, the diver, the status), found by comparing the frames, so a
  // large window costs little more than a small one.
  // Asking the screen for its pixel ratio is not free: once a frame.
  const qreal pomer = devicePixelRatioF();
  if (mierkaPri(pomer) == 1 || zadny_.isNull()) {
    predosly_ = QImage();
    if (!zmenene.empty()) update(oblastNaOkne(skupinyZmien(zmenene), pomer));
    return;
  }
  if (predosly_.size() != zadny_.size()) {
    predosly_ = zadny_.copy();
    update();
    return;
  }
  const std::vector<Tplocha2D> zmeneneBody =
      zmeny(reinterpret_cast<const uint32_t*>(zadny_.constBits()),
            reinterpret_cast<uint32_t*>(predosly_.bits()), zadny_.width(), zadny_.height(),
            zadny_.bytesPerLine() / 4, pasmoZmien);
  if (!zmeneneBody.empty()) update(oblastNaOkne(zmeneneBody, pomer));
}

QRegion Tplocha::oblastNaOkne(const std::vector<Tplocha2D>& zmenene, qreal pomer) const {
  const QSize plocha(static_cast<int>(std::lround(width() * pomer)),
                     static_cast<int>(std::lround(height() * pomer)));
  const int s = Tzobrazenie::mierkaPre(plocha, zadny_.size());
  const QRect blok = Tzobrazenie::blokPre(plocha, zadny_.size());
  QRegion oblast;
  for (const Tplocha2D& z : zmenene) {
    const QRectF fyzicky(blok.x() + z.x * s, blok.y() + z.y * s, z.sirka * s, z.vyska * s);
    oblast += QRectF(fyzicky.topLeft() / pomer, fyzicky.size() / pomer).toAlignedRect();
  }
  return oblast;
}

int Tplocha::mierka() const {
  return mierkaPri(devicePixelRatioF());
}

int Tplocha::mierkaPri(qreal pomer) const {
  const QSize snimka = zadny_.isNull() ? QSize(640, 480) : zadny_.size();
  return Tzobrazenie::mierkaPre(QSize(static_cast<int>(std::lround(width() * pomer)),
                                      static_cast<int>(std::lround(height() * pomer))),
                                snimka);
}

QSize Tplocha::velkostPreMierku(int s) const {
  const qreal pomer = devicePixelRatioF();
  // Without a frame yet (no pictures), the game's usual one.
  const QSize snimka = zadny_.isNull() ? QSize(640, 480) : zadny_.size();
  return QSize(static_cast<int>(std::ceil(snimka.width() * s / pomer)),
               static_cast<int>(std::ceil(snimka.height() * s / pomer)));
}

QSize Tplocha::sizeHint() const {
  return zadny_.isNull() ? QWidget::sizeHint() : velkostPreMierku(1);
}

// A frame is drawn whole within one timer firing and painting happens between firings, so the
// back buffer always holds a finished frame here: no separate front copy is needed. The painter
// works in physical pixels, so every block is whole pixels on any screen.
void Tplocha::paintEvent(QPaintEvent* udalost) {
  QPainter p(this);
  const qreal pomer = devicePixelRatioF();
  p.setWorldTransform(QTransform::fromScale(1 / pomer, 1 / pomer));
  const QSize plocha(static_cast<int>(std::lround(width() * pomer)),
                     static_cast<int>(std::lround(height() * pomer)));
  // The window's backing store is an image on the usual platforms: the blocks go straight in.
  QImage* pamat = nullptr;
  if (QBackingStore* zasobnik = backingStore(); zasobnik != nullptr) {
    QPaintDevice* d = zasobnik->paintDevice();
    if (d != nullptr && d->devType() == QInternal::Image) pamat = static_cast<QImage*>(d);
  }
  const QPoint posun = mapTo(window(), QPoint()) * pomer;
  QRegion oblast;
  for (const QRect& r : udalost->region()) {
    oblast += QRectF(QPointF(r.topLeft()) * pomer, QSizeF(r.size()) * pomer).toAlignedRect() &
              QRect(QPoint(), plocha);
  }
  zobrazenie_.ukaz(p, zadny_, plocha, oblast, pamat, posun);
}
