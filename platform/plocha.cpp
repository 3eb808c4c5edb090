#include "platform/plocha.h"

#include <QPaintEvent>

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
  setFixedSize(sirka, vyska);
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

void Tplocha::ukaz() {
  uvolniPlatno();
  update();
}

// A frame is drawn whole within one timer firing and painting happens between firings, so the
// back buffer always holds a finished frame here: no separate front copy is needed.
void Tplocha::paintEvent(QPaintEvent* udalost) {
  QPainter p(this);
  p.drawImage(udalost->rect(), zadny_, udalost->rect());
}
