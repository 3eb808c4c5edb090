#include "platform/plocha.h"

#include <QPaintEvent>
#include <cstring>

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
  predny_ = zadny_.copy();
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
  // The copy shares nothing with the back buffer, so the next frame draws without detaching.
  if (predny_.size() != zadny_.size()) predny_ = QImage(zadny_.size(), zadny_.format());
  std::memcpy(predny_.bits(), zadny_.constBits(), static_cast<size_t>(zadny_.sizeInBytes()));
  update();
}

void Tplocha::paintEvent(QPaintEvent* udalost) {
  QPainter p(this);
  p.drawImage(udalost->rect(), predny_, udalost->rect());
}
