/*
 * Draws the menu's pictures in code and renders the game's own icon from an SVG resource. Each
 * menu picture is a small function handed to nakresli, which prepares the canvas; the fish ones
 * share ryba and paint their details over it. Later shapes cover earlier ones, and the pen and
 * brush set by one step stay in force for the next.
 */
#include "app/ikony_menu.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <functional>

namespace ikonyMenu {

namespace {

QIcon nakresli(int sirka, int vyska, const std::function<void(QPainter&)>& kresba) {
  QPixmap pixmapa(sirka, vyska);
  // A new pixmap's pixels are undefined until filled; without this the background would not be
  // transparent.
  pixmapa.fill(Qt::transparent);
  QPainter p(&pixmapa);
  p.setRenderHint(QPainter::Antialiasing);
  kresba(p);
  return QIcon(pixmapa);
}

// A fish facing right in the box (x, y, w, h): an oval body and a tail fin.
void ryba(QPainter& p, QRectF box, QColor farba) {
  // The tail takes 30% of the width and the body starts at 70% of that, so the two overlap. In a
  // box 12 wide from x = 0 the fin's tip is at 3.6 and the body runs from 2.52 to 12.
  const qreal chvost = box.width() * 0.3;
  p.setPen(Qt::NoPen);
  p.setBrush(farba);
  QPainterPath plutva;
  plutva.moveTo(box.left() + chvost, box.center().y());
  plutva.lineTo(box.left(), box.top() + box.height() * 0.1);
  plutva.lineTo(box.left(), box.bottom() - box.height() * 0.1);
  plutva.closeSubpath();
  p.drawPath(plutva);
  p.drawEllipse(QRectF(box.left() + chvost * 0.7, box.top() + box.height() * 0.15,
                       box.width() - chvost * 0.7, box.height() * 0.7));
}

}  // namespace

QIcon nova() {
  return nakresli(16, 16, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(13, 8), QPointF(4, 14)}));
  });
}

QIcon pauza() {
  return nakresli(16, 16, [](QPainter& p) {
    p.fillRect(QRectF(4, 2, 3, 12), Qt::black);
    p.fillRect(QRectF(9, 2, 3, 12), Qt::black);
  });
}

// The brush is cleared after ryba, or the ring would be filled and hide the fish. With a pen of
// 1.8 the ring spans 0.1 to 15.9, just inside the 16 pixels.
QIcon koniec() {
  return nakresli(16, 16, [](QPainter& p) {
    ryba(p, QRectF(2, 4, 12, 8), QColor(0, 150, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 0, 0), 1.8));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
  });
}

QIcon lahka() {
  return nakresli(11, 9, [](QPainter& p) { ryba(p, QRectF(0, 0, 11, 9), QColor(220, 30, 30)); });
}

QIcon normalna() {
  return nakresli(12, 12, [](QPainter& p) { ryba(p, QRectF(0, 1, 12, 10), QColor(0, 150, 0)); });
}

// ryba leaves the painter without a pen, so the eye and the teeth have no outline.
QIcon tazka() {
  return nakresli(12, 12, [](QPainter& p) {
    ryba(p, QRectF(0, 1, 12, 10), QColor(0, 150, 0));
    p.setBrush(QColor(230, 0, 0));
    p.drawEllipse(QRectF(7.5, 3.5, 2.5, 2.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF({QPointF(9, 7), QPointF(12, 7), QPointF(10.5, 9)}));
  });
}

// The head (x from 28) overlaps the end of the body (x up to 29) by a pixel, so no gap shows; the
// mask is painted last, over the head.
QIcon oHre() {
  return nakresli(40, 20, [](QPainter& p) {
    // A diver swimming right: fins, legs, body, tank, head with a mask.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(0, 6), QPointF(6, 9), QPointF(6, 12), QPointF(0, 15)}));
    p.setBrush(QColor(30, 30, 60));
    p.drawRoundedRect(QRectF(5, 8, 24, 6), 3, 3);
    p.setBrush(QColor(230, 200, 0));
    p.drawRoundedRect(QRectF(13, 4, 12, 4), 2, 2);
    p.setBrush(QColor(240, 190, 150));
    p.drawEllipse(QRectF(28, 6, 8, 8));
    p.setBrush(QColor(80, 170, 230));
    p.drawRect(QRectF(32, 7.5, 4, 3));
  });
}

namespace {

// Icons in this menu's items are laid out sirka pixels wide (and as high, at most).
class TstylMenu : public QProxyStyle {
 public:
  explicit TstylMenu(int sirka) : sirka_(sirka) {}
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    // Only the small icon size is changed; every other measure comes from the usual style.
    if (m == PM_SmallIconSize) return sirka_;
    return QProxyStyle::pixelMetric(m, o, w);
  }

 private:
  int sirka_;
};

}  // namespace

void ponechajTvar(QMenu* menu, int sirka) {
  auto* styl = new TstylMenu(sirka);
  // setStyle does not take ownership, so the menu is made the parent and deletes the style with
  // itself.
  styl->setParent(menu);
  menu->setStyle(styl);
}

QIcon hry() {
  QIcon ikona;
  QSvgRenderer svg(QStringLiteral(":/ikona/nauvik.svg"));
  // Without a readable picture the caller gets a null icon, not a failure.
  if (!svg.isValid()) return ikona;
  // Each size is rendered from the vector picture by itself, so small ones are not blurred by
  // scaling down.
  for (int velkost : {16, 24, 32, 48, 64, 128, 256}) {
    QImage obraz(velkost, velkost, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    svg.render(&p);
    p.end();
    ikona.addPixmap(QPixmap::fromImage(obraz));
  }
  return ikona;
}

}  // namespace ikonyMenu
