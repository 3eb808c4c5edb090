// The frame timer: its frame-rate measurement and its pacing.

#include "platform/casovac.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <vector>

#include "session/meranie_fps.h"

namespace {

struct PripadFPS {
  int tiky;        // firings within the first second, the last one at koniec
  int64_t koniec;  // ms since the counting began
  int32_t fps;
};

TEST(MeranieFPS, the_rate_is_firings_per_elapsed_second_rounded_ties_to_even) {
  const PripadFPS pripady[] = {
      {67, 1000, 67},   // exactly one second
      {66, 1005, 66},   // 65.67 -> 66
      {125, 2000, 62},  // 62.5 -> 62
      {127, 2000, 64},  // 63.5 -> 64
      {1, 1500, 1},     // 0.67 -> 1
      {3, 6000, 0},     // 0.5 -> 0
  };
  for (const PripadFPS& p : pripady) {
    TmeranieFPS m;
    m.zacni(0);
    for (int i = 1; i < p.tiky; ++i) m.tik(i * 999 / p.tiky);
    EXPECT_EQ(m.fps(), 0) << "measured before a second had passed";
    m.tik(p.koniec);
    EXPECT_EQ(m.fps(), p.fps) << p.tiky << " firings in " << p.koniec << " ms";
  }
}

TEST(MeranieFPS, each_measurement_counts_only_the_firings_since_the_last) {
  TmeranieFPS m;
  m.zacni(0);
  for (int t = 15; t <= 1005; t += 15) m.tik(t);  // 67 firings in 1005 ms
  EXPECT_EQ(m.fps(), 67);
  for (int t = 1035; t <= 2025; t += 30) m.tik(t);  // 34 firings in 1020 ms
  EXPECT_EQ(m.fps(), 33);
  m.zacni(5000);  // enabling again starts afresh
  m.tik(5999);
  EXPECT_EQ(m.fps(), 33);
  m.tik(6000);
  EXPECT_EQ(m.fps(), 2);
}

// Runs the event loop for ms milliseconds.
void pockaj(int ms) {
  QEventLoop slucka;
  QTimer::singleShot(ms, &slucka, &QEventLoop::quit);
  slucka.exec();
}

TEST(Casovac, firings_are_15_ms_apart_on_its_millisecond_clock_and_the_wait_is_idle) {
  Tcasovac casovac;
  std::vector<int64_t> chvile;  // ns on the timer's own clock
  int pocet = 0;
  casovac.zaznamenavajDo(&chvile);
  casovac.nastavNaTik([&] { ++pocet; });
  const int64_t zapnuty = casovac.hodiny() / 1000000;
  const std::clock_t cpu = std::clock();
  casovac.povol(true);
  pockaj(400);
  casovac.povol(false);
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;

  ASSERT_GE(chvile.size(), 5u);
  EXPECT_EQ(chvile.size(), static_cast<size_t>(pocet)) << "each firing calls naTik once";
  EXPECT_LE(chvile.size(), 400u / 15u + 1);
  EXPECT_GE(chvile.front() / 1000000 - zapnuty, 15) << "enabling restarts the clock";
  for (size_t i = 1; i < chvile.size(); ++i)
    EXPECT_GE(chvile[i] / 1000000 - chvile[i - 1] / 1000000, 15) << i;
  EXPECT_LT(cpuMs, 200.0) << "the timer must not spin between firings";
}

TEST(Casovac, a_slow_firing_is_not_made_up_for) {
  Tcasovac casovac;
  int pocet = 0;
  casovac.nastavNaTik([&] {
    if (++pocet == 1) {  // the first frame takes 100 ms
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 100) {
      }
    }
  });
  casovac.povol(true);
  pockaj(130);
  casovac.povol(false);
  // 15 ms, then 100 ms busy, then at most one firing per 15 ms: no burst of six late ones.
  EXPECT_LE(pocet, 3);
}

TEST(Casovac, a_disabled_timer_does_not_fire) {
  Tcasovac casovac;
  int pocet = 0;
  casovac.nastavNaTik([&] { ++pocet; });
  casovac.povol(true);
  casovac.povol(false);
  pockaj(60);
  EXPECT_EQ(pocet, 0);
}

}  // namespace
