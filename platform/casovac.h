#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "session/meranie_fps.h"

// The frame timer: fires once at least 15 ms have passed on its millisecond clock since its last
// firing, once however late it is (no catch-up), and idles in the event loop in between. Each
// firing calls naTik once and counts towards the frame rate.
class Tcasovac : public QObject {
 public:
  explicit Tcasovac(QObject* rodic = nullptr);
  ~Tcasovac() override;

  void nastavInterval(int ms) { interval_ = ms; }
  void nastavNaTik(std::function<void()> naTik) { naTik_ = std::move(naTik); }

  // Enabling restarts the clock: the first firing comes one interval later.
  void povol(bool zapnuty);

  // The measured frame rate.
  int32_t fps() const { return meranie_.fps(); }

  // For measuring the pacing: every firing's moment (ns since the timer was made) goes here.
  void zaznamenavajDo(std::vector<int64_t>* zaznam) { zaznam_ = zaznam; }
  // The clock those moments are read from, now: the same moment on another clock places them.
  int64_t hodiny() const;

 private:
  int64_t milisekundy() const { return hodiny() / 1000000; }
  // Wakes at the moment the millisecond clock reads terminMs.
  void naplanuj(int64_t terminMs);
  void vyprsal();

  int64_t zaciatok_ = 0;  // CLOCK_MONOTONIC in ns when the timer was made
  // A timerfd wakes at the very moment the clock turns; Qt's timers take whole milliseconds
  // from the moment they are started, which made every frame 0.5 to 2 ms late. QTimer stands
  // in where no timerfd can be had.
  int budik_ = -1;
  std::unique_ptr<QSocketNotifier> budikOzna_;
  QTimer casovac_;
  int64_t poslednyTik_ = 0;
  int interval_ = 15;
  bool povoleny_ = false;
  TmeranieFPS meranie_;
  std::function<void()> naTik_;
  std::vector<int64_t>* zaznam_ = nullptr;
};
