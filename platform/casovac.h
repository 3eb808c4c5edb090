#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/meranie_fps.h"

// The frame timer: fires at least 15 ms apart, once however late it is (no catch-up), and idles
// in the event loop in between. Each firing calls naTik once and counts towards the frame rate.
class Tcasovac : public QObject {
 public:
  explicit Tcasovac(QObject* rodic = nullptr);

  void nastavInterval(int ms) { interval_ = ms; }
  void nastavNaTik(std::function<void()> naTik) { naTik_ = std::move(naTik); }

  // Enabling restarts the clock: the first firing comes one interval later.
  void povol(bool zapnuty);

  // The measured frame rate.
  int32_t fps() const { return meranie_.fps(); }

  // For measuring the pacing: every firing's moment (ns since the timer was made) goes here.
  void zaznamenavajDo(std::vector<int64_t>* zaznam) { zaznam_ = zaznam; }
  // The clock those moments are read from, now: the same moment on another clock places them.
  int64_t hodiny() const { return hodiny_.nsecsElapsed(); }

 private:
  void vyprsal();

  QTimer casovac_;
  QElapsedTimer hodiny_;
  int64_t poslednyTik_ = 0;
  int interval_ = 15;
  bool povoleny_ = false;
  TmeranieFPS meranie_;
  std::function<void()> naTik_;
  std::vector<int64_t>* zaznam_ = nullptr;
};
