#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Waiting in a test that runs a real window: Qt's events go on while it waits.

inline void pockaj(int ms) {
  QEventLoop slucka;
  QTimer::singleShot(ms, &slucka, &QEventLoop::quit);
  slucka.exec();
}

// Waits until the condition holds, at most ms; returns whether it came to hold.
inline bool pockajNa(const std::function<bool()>& podmienka, int ms = 3000) {
  QElapsedTimer hodiny;
  hodiny.start();
  while (!podmienka()) {
    if (hodiny.elapsed() > ms) return false;
    pockaj(10);
  }
  return true;
}
