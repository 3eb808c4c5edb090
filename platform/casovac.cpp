#include "platform/casovac.h"

Tcasovac::Tcasovac(QObject* rodic) : QObject(rodic) {
  // One shot, re-armed at each firing: the next firing is an interval after this one began,
  // and a late firing is never followed by a quick one to catch up.
  casovac_.setSingleShot(true);
  casovac_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, this, [this] { vyprsal(); });
  hodiny_.start();
}

void Tcasovac::povol(bool zapnuty) {
  if (zapnuty == povoleny_) return;
  povoleny_ = zapnuty;
  if (zapnuty) {
    poslednyTik_ = hodiny_.elapsed();
    meranie_.zacni(poslednyTik_);
    casovac_.start(interval_);
  } else {
    casovac_.stop();
  }
}

void Tcasovac::vyprsal() {
  if (!povoleny_) return;
  const int64_t teraz = hodiny_.elapsed();
  const int64_t zostava = interval_ - (teraz - poslednyTik_);
  if (zostava > 0) {  // woken early: wait out the rest
    casovac_.start(static_cast<int>(zostava));
    return;
  }
  poslednyTik_ = teraz;
  casovac_.start(interval_);
  meranie_.tik(teraz);
  if (zaznam_ != nullptr) zaznam_->push_back(hodiny_.nsecsElapsed());
  if (naTik_) naTik_();
}
