// nauvik-soak: a long run of the rules with pseudo-random keys, cycling through levels 1 to 50,
// that checks every tick that no position or velocity has become NaN or infinite, and that the
// resident size stays flat once every level has been seen. Built with the sanitizers it is also
// a hunt for memory errors and leaks.
//
//   nauvik-soak [--ticks N] [--switch K] [--check-from T] [--rss-slack KiB] [--seed S]
//
// The keys come from a generator of their own (std::mt19937, fixed seed), never from the game's
// nahoda: drawing from that would change the game being played.
//
// Under AddressSanitizer run it with
// ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0 (make soak and the test
// do): the quarantine keeps freed blocks resident by design, and even a small one kept the
// resident size creeping up here, which would read as growth.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "objects/objekt.h"
#include "scene/scena.h"
#include "objects/nahoda.h"
#include "replay/citac_prikazov.h"
#include "replay/skript.h"
#include "session/relacia.h"

namespace {

constexpr const char* pouzitie =
    "usage: nauvik-soak [--ticks N] [--switch K] [--check-from T] [--rss-slack KiB] "
    "[--seed S]\n";
constexpr int32_t najvyssiLevel = 50;

bool citajPocet(const char* text, int64_t& cislo) {
  const char* koniec = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, koniec, cislo);
  return ec == std::errc() && p == koniec && cislo >= 0;
}

// VmRSS of this process in KiB, or -1 when /proc cannot tell.
int64_t rezidentnaVelkostKiB() {
  std::ifstream status("/proc/self/status");
  std::string riadok;
  while (std::getline(status, riadok)) {
    if (riadok.rfind("VmRSS:", 0) == 0) return std::stoll(riadok.substr(6));
  }
  return -1;
}

double casProcesora() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The whole run's commands, in tick order: random keys held for 1 to 30 ticks, and every
// `zmena` ticks the next level of 1..50 with a random difficulty and rock setting. Made before
// the first tick, so the run itself allocates only what the game does.
std::vector<Prikaz> vyrobPrikazy(int64_t tiky, int64_t zmena, uint32_t semienko) {
  std::mt19937 gen(semienko);
  // Each key down on its own chance. Down more often than up, so the diver spends long spells
  // under water and meets the piranhas, and loses lives and whole games as well as playing.
  constexpr std::pair<Klavesa, double> sance[] = {{kHore, 0.25},  {kDole, 0.5}, {kVlavo, 0.4},
                                                  {kVpravo, 0.4}, {kFire, 0.3}, {kCtrl, 0.1}};
  std::uniform_real_distribution<double> hod(0.0, 1.0);
  const auto klavesy = [&](std::mt19937& g) {
    uint32_t stlacene = 0;
    for (auto [klavesa, sanca] : sance) {
      if (hod(g) < sanca) stlacene |= klavesa;
    }
    return stlacene;
  };
  std::uniform_int_distribution<int64_t> drzanie(1, 30);
  std::uniform_int_distribution<int32_t> obtiaznost(1, 3);
  std::uniform_int_distribution<int32_t> skryvaju(0, 1);

  std::vector<Prikaz> prikazy;
  int32_t level = 0;
  int64_t dalsiaZmena = 1;
  for (int64_t t = 1; t <= tiky;) {
    const int64_t dalsieKlavesy = t + drzanie(gen);
    while (dalsiaZmena < dalsieKlavesy && dalsiaZmena <= tiky) {
      level = level % najvyssiLevel + 1;
      prikazy.push_back(
          {.tik = dalsiaZmena, .druh = Prikaz::Druh::obtiaznost, .hodnota = obtiaznost(gen)});
      prikazy.push_back(
          {.tik = dalsiaZmena, .druh = Prikaz::Druh::skryvaju, .hodnota = skryvaju(gen)});
      prikazy.push_back({.tik = dalsiaZmena, .druh = Prikaz::Druh::level, .hodnota = level});
      dalsiaZmena += zmena;
    }
    prikazy.push_back({.tik = t, .druh = Prikaz::Druh::klavesy, .klavesy = klavesy(gen)});
    t = dalsieKlavesy;
  }
  // Keys and level changes were made in two streams; the player applies them in tick order.
  std::stable_sort(prikazy.begin(), prikazy.end(),
                   [](const Prikaz& a, const Prikaz& b) { return a.tik < b.tik; });
  return prikazy;
}

// The first object whose position or velocity is not a finite number, or none.
const Tuzol* prvyNekonecny(const Tscena& s, int& index) {
  Tzoznam zoznam = s.objekty;  // a view with a cursor of its own
  zoznam.naZaciatok();
  index = 0;
  for (const Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi(), ++index) {
    const Tobjekt& o = *u->objekt;
    if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.vx) ||
        !std::isfinite(o.vy)) {
      return u;
    }
  }
  return nullptr;
}

int pocetObjektov(const Tscena& s) {
  Tzoznam zoznam = s.objekty;
  zoznam.naZaciatok();
  int pocet = 0;
  for (const Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) ++pocet;
  return pocet;
}

}  // namespace

int main(int argc, char** argv) {
  int64_t tiky = 1'000'000;
  int64_t zmena = 5000;     // long enough for piranhas and lack of air to cost lives and games
  int64_t kontrolaOd = -1;  // the first resident size is read here; a tenth of the run unless given
  int64_t semienko = 20240611;
  // How far the resident size may move between tick --check-from and the end: 1 MiB. A run
  // with AddressSanitizer's quarantine on needs more: it fills up to 256 MiB by design.
  int64_t dovolenyRastKiB = 1024;
  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    int64_t* ciel = volba == "--ticks"        ? &tiky
                    : volba == "--switch"     ? &zmena
                    : volba == "--check-from" ? &kontrolaOd
                    : volba == "--rss-slack"  ? &dovolenyRastKiB
                    : volba == "--seed"       ? &semienko
                                              : nullptr;
    if (ciel == nullptr || i + 1 >= argc) {
      std::fprintf(stderr, "nauvik-soak: unknown or incomplete option '%s'\n%s", argv[i], pouzitie);
      return 2;
    }
    if (!citajPocet(argv[++i], *ciel)) {
      std::fprintf(stderr, "nauvik-soak: %s needs a whole number of 0 or more, not '%s'\n",
                   volba.c_str(), argv[i]);
      return 2;
    }
  }
  if (kontrolaOd < 0) kontrolaOd = std::max<int64_t>(tiky / 10, 1);
  if (zmena < 1 || kontrolaOd < 1 || kontrolaOd > tiky) {
    std::fprintf(stderr, "nauvik-soak: need --switch >= 1 and 1 <= --check-from <= --ticks\n");
    return 2;
  }

  const auto zaciatok = std::chrono::steady_clock::now();
  const double zaciatokProcesora = casProcesora();
  nastavSemienko(0);
  Trelacia hra(std::make_unique<Tscena>(640, 480));
  TcitacPrikazov citac(vyrobPrikazy(tiky, zmena, static_cast<uint32_t>(semienko)));
  std::printf("nauvik-soak: %lld ticks, level 1..%d changing every %lld ticks, seed %lld\n",
              static_cast<long long>(tiky), najvyssiLevel, static_cast<long long>(zmena),
              static_cast<long long>(semienko));

  // The first reading allocates (the file's buffer, the line): let it do so before it counts.
  rezidentnaVelkostKiB();
  const int64_t vypisKazdych = std::max<int64_t>(tiky / 10, 1);
  int64_t rssKontrola = -1;
  int64_t tikyVHre = 0;
  int64_t stratyZivota = 0;
  int64_t konceHry = 0;
  int32_t zivoty = hra.scena().zivoty;
  bool hraBezala = hra.scena().hraBezi;
  int najviacObjektov = 0;
  int32_t najvyssiDosiahnuty = 0;
  for (int64_t t = 1; t <= tiky; ++t) {
    hra.tik(citac.dalsi());
    hra.zoberHotove();  // games end when lives run out; their replays are not kept here
    const Tscena& s = hra.scena();
    if (s.hraBezi) ++tikyVHre;
    if (s.zivoty < zivoty) ++stratyZivota;
    if (hraBezala && !s.hraBezi) ++konceHry;
    zivoty = s.zivoty;
    hraBezala = s.hraBezi;
    if (s.level > najvyssiDosiahnuty) najvyssiDosiahnuty = s.level;

    int index = 0;
    if (const Tuzol* u = prvyNekonecny(s, index)) {
      const Tobjekt& o = *u->objekt;
      std::printf("FAIL tick %lld, level %d: object %d (kind %d) at x %g y %g vx %g vy %g\n",
                  static_cast<long long>(t), s.level, index, u->druh, o.x, o.y, o.vx, o.vy);
      return 1;
    }
    if (t == kontrolaOd) rssKontrola = rezidentnaVelkostKiB();
    if (t % vypisKazdych == 0 || t == kontrolaOd) {
      const int objekty = pocetObjektov(s);
      if (objekty > najviacObjektov) najviacObjektov = objekty;
      const double sekundy =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
      std::printf("tick %8lld  level %3d  objects %4d  rss %lld KiB  %.1f s\n",
                  static_cast<long long>(t), s.level, objekty,
                  static_cast<long long>(rezidentnaVelkostKiB()), sekundy);
      std::fflush(stdout);
    }
  }

  const int64_t rssKoniec = rezidentnaVelkostKiB();
  const double sekundy =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count();
  std::printf(
      "done: %lld ticks in %.1f s (%.1f s of CPU), %.1f%% of them in a game, "
      "%lld lives lost, %lld games over, highest level %d\n",
      static_cast<long long>(tiky), sekundy, casProcesora() - zaciatokProcesora,
      100.0 * static_cast<double>(tikyVHre) / static_cast<double>(tiky),
      static_cast<long long>(stratyZivota), static_cast<long long>(konceHry), najvyssiDosiahnuty);
  std::printf("rss at tick %lld: %lld KiB, at tick %lld: %lld KiB, change %+lld KiB (limit %lld)\n",
              static_cast<long long>(kontrolaOd), static_cast<long long>(rssKontrola),
              static_cast<long long>(tiky), static_cast<long long>(rssKoniec),
              static_cast<long long>(rssKoniec - rssKontrola),
              static_cast<long long>(dovolenyRastKiB));
  if (rssKontrola < 0 || rssKoniec < 0) {
    std::printf("FAIL: cannot read VmRSS from /proc/self/status\n");
    return 1;
  }
  if (std::llabs(rssKoniec - rssKontrola) > dovolenyRastKiB) {
    std::printf("FAIL: the resident size did not stay flat\n");
    return 1;
  }
  std::printf("PASS\n");
  return 0;
}
