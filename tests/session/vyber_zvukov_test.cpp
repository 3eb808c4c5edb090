// Which sounds a tick's events and the diver's oxygen start: no sound device needed.

#include "session/vyber_zvukov.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using D = Udalost::Druh;

std::array<int32_t, pocetEfektov> dlzky(int32_t tikov) {
  std::array<int32_t, pocetEfektov> d;
  d.fill(tikov);
  return d;
}

// The diver floating at the surface with full oxygen: no warning, no loop.
constexpr int32_t plny = 2000;

struct PripadUdalosti {
  Udalost udalost;
  std::vector<Efekt> zvuky;
};

TEST(VyberZvukov, every_event_of_a_game_starts_its_own_sound) {
  const PripadUdalosti pripady[] = {
      {{D::ponor}, {Efekt::ponor}},
      {{D::vynorenie}, {Efekt::vynorenie}},
      {{D::zdvihnutiePokladu, 5}, {Efekt::zdvihnutie}},
      {{D::pusteniePokladu, 5}, {Efekt::pustenie}},
      {{D::dorucenie, 0}, {Efekt::dorucenieMale}},
      {{D::dorucenie, 3}, {Efekt::dorucenieMale}},
      {{D::dorucenie, 4}, {Efekt::dorucenieStredne}},
      {{D::dorucenie, 6}, {Efekt::dorucenieStredne}},
      {{D::dorucenie, 7}, {Efekt::dorucenieBohate}},
      {{D::dorucenie, 9}, {Efekt::dorucenieBohate}},
      {{D::hodHarpuny}, {Efekt::hodHarpuny}},
      {{D::zasahHarpuny, 0}, {Efekt::zasahHarpuny}},
      {{D::uhryznutie}, {Efekt::uhryznutie}},
      {{D::zjedenieRyby}, {Efekt::zjedenieRyby}},
      {{D::neviditelnostZap}, {Efekt::neviditelnostZap}},
      {{D::neviditelnostVyp}, {Efekt::neviditelnostVyp}},
      {{D::strataZivota, 2}, {Efekt::strataZivota}},
      {{D::levelHotovy, 1}, {Efekt::levelHotovy}},
      {{D::koniecHry, 3, 120}, {Efekt::koniecHry}},
      {{D::novaHra}, {}},
      // The warning follows the oxygen the diver has, not this one event.
      {{D::dochadzaKyslik, 499}, {}},
  };
  for (const PripadUdalosti& p : pripady) {
    TvyberZvukov vyber(dlzky(10));
    EXPECT_EQ(vyber.poTiku({p.udalost}, true, plny).spusti, p.zvuky)
        << "event " << static_cast<int>(p.udalost.druh);
  }
}

TEST(VyberZvukov, the_demonstration_is_silent_but_the_end_of_a_game_is_heard) {
  TvyberZvukov vyber(dlzky(10));
  const Udalosti demo = {{D::zjedenieRyby}, {D::uhryznutie}, {D::ponor}, {D::levelHotovy}};
  EXPECT_TRUE(vyber.poTiku(demo, false, plny).spusti.empty());
  EXPECT_EQ(vyber.poTiku({{D::strataZivota, 0}, {D::koniecHry, 2, 40}}, false, plny).spusti,
            std::vector<Efekt>{Efekt::koniecHry});
}

TEST(VyberZvukov, the_bigger_news_of_a_tick_covers_the_smaller) {
  TvyberZvukov vyber(dlzky(10));
  EXPECT_EQ(vyber.poTiku({{D::strataZivota, 0}, {D::koniecHry, 2, 40}}, true, plny).spusti,
            std::vector<Efekt>{Efekt::koniecHry});
  EXPECT_EQ(vyber.poTiku({{D::dorucenie, 9}, {D::levelHotovy, 2}}, true, plny).spusti,
            std::vector<Efekt>{Efekt::levelHotovy});
  // Different news of one tick all sound, in the order they happened.
  EXPECT_EQ(
      vyber.poTiku({{D::uhryznutie}, {D::hodHarpuny}, {D::zasahHarpuny, 0}}, true, plny).spusti,
      (std::vector<Efekt>{Efekt::uhryznutie, Efekt::hodHarpuny, Efekt::zasahHarpuny}));
}

TEST(VyberZvukov, many_copies_of_one_effect_never_stack_up) {
  // Each effect lasts 10 ticks here; two copies may overlap.
  TvyberZvukov vyber(dlzky(10), 2);
  const Udalosti hryzu(8, Udalost{D::uhryznutie});
  std::vector<int> zaznelo;
  for (int t = 1; t <= 25; ++t) {
    const auto& s = vyber.poTiku(hryzu, true, plny).spusti;
    ASSERT_LE(s.size(), 1u) << "eight bites in tick " << t << " start one sound at most";
    if (!s.empty()) zaznelo.push_back(t);
  }
  // Ticks 1 and 2 start a copy each; the next may start when the first has ended, 10 later.
  EXPECT_EQ(zaznelo, (std::vector<int>{1, 2, 11, 12, 21, 22}));
  // Another effect is not held back by the bites.
  EXPECT_EQ(vyber.poTiku({{D::uhryznutie}, {D::ponor}}, true, plny).spusti,
            std::vector<Efekt>{Efekt::ponor});
}

// The diver dives from the surface with full oxygen and stays down: the oxygen falls by 2 a
// tick to nothing and stays there. Returns the oxygen at every beep.
std::vector<int32_t> pipnutiaPodVodou(TvyberZvukov& vyber, int32_t od, int tikov) {
  std::vector<int32_t> pri;
  int32_t kyslik = od;
  for (int t = 0; t < tikov; ++t) {
    kyslik = std::max(kyslik - 2, 0);
    const auto& s = vyber.poTiku({}, true, kyslik).spusti;
    if (!s.empty() && s[0] == Efekt::kyslik) pri.push_back(kyslik);
  }
  return pri;
}

TEST(VyberZvukov, the_oxygen_warning_beeps_below_a_quarter_faster_as_it_falls) {
  TvyberZvukov vyber(dlzky(8));
  vyber.poTiku({}, true, plny);
  const std::vector<int32_t> pri = pipnutiaPodVodou(vyber, plny, 1200);
  ASSERT_GE(pri.size(), 5u);
  EXPECT_EQ(pri.front(), kyslikVarovanie - 2) << "the first beep comes as soon as it is low";
  for (size_t i = 1; i < pri.size(); ++i) {
    const int32_t odstup = (pri[i - 1] - pri[i]) / 2;  // ticks, while the oxygen still falls
    if (pri[i] > 0) {
      EXPECT_EQ(odstup, odstupPipnuti(pri[i - 1])) << "beep at " << pri[i];
    }
  }
  EXPECT_GT(odstupPipnuti(kyslikVarovanie - 1), odstupPipnuti(250));
  EXPECT_GT(odstupPipnuti(250), odstupPipnuti(0));
  // At nothing it keeps beeping at the fastest rate.
  const std::vector<int32_t> prazdny = pipnutiaPodVodou(vyber, 0, 120);
  EXPECT_EQ(prazdny.size(), 120u / odstupPipnuti(0));
}

TEST(VyberZvukov, no_warning_while_the_oxygen_refills_nor_in_the_demonstration) {
  TvyberZvukov vyber(dlzky(8));
  vyber.poTiku({}, true, 300);
  // Above the surface the oxygen rises by 10 a tick: low, but no beep and no loop.
  for (int32_t k = 310; k <= 400; k += 10) {
    const auto& tik = vyber.poTiku({}, true, k);
    EXPECT_TRUE(tik.spusti.empty()) << k;
    EXPECT_FALSE(tik.podVodou) << k;
  }
  // Diving again with little oxygen: the beep comes at once, and the loop may sound.
  const auto& dole = vyber.poTiku({}, true, 398);
  EXPECT_EQ(dole.spusti, std::vector<Efekt>{Efekt::kyslik});
  EXPECT_TRUE(dole.podVodou);
  // The demonstration's diver never warns.
  TvyberZvukov demo(dlzky(8));
  for (int32_t k = 400; k > 300; k -= 2) {
    const auto& tik = demo.poTiku({}, false, k);
    EXPECT_TRUE(tik.spusti.empty());
    EXPECT_FALSE(tik.podVodou);
  }
  // Nor does a scene without a diver.
  EXPECT_TRUE(demo.poTiku({}, true, -1).spusti.empty());
}

}  // namespace
