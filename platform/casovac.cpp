/*
 * Makes a steady tick out of one-shot alarms: povol arms the first, and vyprsal arms the next at
 * each firing until it is disabled. Alarms come from a timerfd, or from QTimer when none could be
 * created, but both paths judge elapsed time by the same monotonic clock.
 */
#include "platform/casovac.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace {

int64_t monotonickeNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

Tcasovac::Tcasovac(QObject* rodic) : QObject(rodic), zaciatok_(monotonickeNs()) {
  budik_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (budik_ >= 0) {
    budikOzna_ = std::make_unique<QSocketNotifier>(budik_, QSocketNotifier::Read);
    QObject::connect(budikOzna_.get(), &QSocketNotifier::activated, this, [this] {
      uint64_t kolkokrat = 0;  // read always, or the descriptor stays ready and wakes us again
      // The descriptor is non-blocking, so with no expiry pending the read fails at once instead
      // of stalling the event loop.
      if (read(budik_, &kolkokrat, sizeof kolkokrat) == sizeof kolkokrat) vyprsal();
    });
  } else {
    casovac_.setSingleShot(true);
    casovac_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&casovac_, &QTimer::timeout, this, [this] { vyprsal(); });
  }
}

Tcasovac::~Tcasovac() {
  // The notifier goes first, so it never watches a closed descriptor.
  budikOzna_.reset();
  if (budik_ >= 0) close(budik_);
}

int64_t Tcasovac::hodiny() const { return monotonickeNs() - zaciatok_; }

void Tcasovac::naplanuj(int64_t terminMs) {
  if (budik_ < 0) {
    casovac_.start(static_cast<int>(std::max<int64_t>(0, terminMs - milisekundy())));
    return;
  }
  // An absolute moment, so time spent before the call adds no delay; one already past fires at
  // once.
  const int64_t kedy = zaciatok_ + terminMs * 1000000;
  itimerspec t{};
  t.it_value.tv_sec = static_cast<time_t>(kedy / 1000000000);
  t.it_value.tv_nsec = static_cast<long>(kedy % 1000000000);
  timerfd_settime(budik_, TFD_TIMER_ABSTIME, &t, nullptr);
}

void Tcasovac::povol(bool zapnuty) {
  if (zapnuty == povoleny_) return;
  povoleny_ = zapnuty;
  if (zapnuty) {
    poslednyTik_ = milisekundy();
    meranie_.zacni(poslednyTik_);
    naplanuj(poslednyTik_ + interval_);
  } else if (budik_ >= 0) {
    // An all-zero it_value disarms a timerfd.
    const itimerspec vypnuty{};
    timerfd_settime(budik_, 0, &vypnuty, nullptr);
  } else {
    casovac_.stop();
  }
}

void Tcasovac::vyprsal() {
  if (!povoleny_) return;
  const int64_t teraz = milisekundy();
  // With the last tick at 100 and a wake at 114, only 14 of 15 ms have passed, so it is set again
  // for 115.
  if (teraz - poslednyTik_ < interval_) {  // woken early: wait out the rest
    naplanuj(poslednyTik_ + interval_);
    return;
  }
  // The next firing counts from this one's reading, so a late firing is never followed by a
  // quick one to catch up.
  poslednyTik_ = teraz;
  // Armed before the handler runs, so the handler's own time counts towards the interval and a
  // povol(false) inside it still cancels this alarm.
  naplanuj(teraz + interval_);
  meranie_.tik(teraz);
  if (zaznam_ != nullptr) zaznam_->push_back(hodiny());
  if (naTik_) naTik_();
}
