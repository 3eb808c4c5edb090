// nauvik-sim: plays scripted keys or a recorded replay through the game's rules with no display
// and prints the state of every object; or checks that a replay gives the game it records.
//
//   nauvik-sim [--ticks N] [--every K] [--events] [--script FILE | --replay FILE [--check]]

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "objects/nahoda.h"
#include "replay/kontrola.h"
#include "replay/citac_prikazov.h"
#include "replay/prehravac.h"
#include "replay/skript.h"
#include "replay/vypis.h"
#include "replay/zaznam.h"
#include "session/relacia.h"

namespace {

constexpr const char* pouzitie =
    "usage: nauvik-sim [--ticks N] [--every K] [--events] [--script FILE | --replay FILE "
    "[--check]]\n";

bool citajPocet(const char* text, int64_t& cislo) {
  const char* koniec = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, koniec, cislo);
  return ec == std::errc() && p == koniec && cislo >= 0;
}

struct Volby {
  std::optional<int64_t> tiky;
  int64_t kazdy = 1;
  bool udalosti = false;
  bool kontrola = false;
  const char* skript = nullptr;
  const char* zaznam = nullptr;
};

// Reads the options; on a bad one says why and returns false.
bool citajVolby(int argc, char** argv, Volby& v) {
  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    if (volba == "--events" || volba == "--check") {
      (volba == "--events" ? v.udalosti : v.kontrola) = true;
      continue;
    }
    const bool sHodnotou =
        volba == "--ticks" || volba == "--every" || volba == "--script" || volba == "--replay";
    if (i + 1 >= argc || !sHodnotou) {
      std::fprintf(stderr, "nauvik-sim: unknown or incomplete option '%s'\n%s", argv[i], pouzitie);
      return false;
    }
    const char* hodnota = argv[++i];
    if (volba == "--script") {
      v.skript = hodnota;
      continue;
    }
    if (volba == "--replay") {
      v.zaznam = hodnota;
      continue;
    }
    int64_t cislo = 0;
    if (!citajPocet(hodnota, cislo)) {
      std::fprintf(stderr, "nauvik-sim: %s needs a whole number of 0 or more, not '%s'\n",
                   volba.c_str(), hodnota);
      return false;
    }
    if (volba == "--ticks") {
      v.tiky = cislo;
    } else {
      v.kazdy = cislo;
    }
  }
  if (v.skript != nullptr && v.zaznam != nullptr) {
    std::fprintf(stderr, "nauvik-sim: --script and --replay cannot be given together\n%s",
                 pouzitie);
    return false;
  }
  if (v.kontrola && v.zaznam == nullptr) {
    std::fprintf(stderr, "nauvik-sim: --check needs --replay FILE\n%s", pouzitie);
    return false;
  }
  return true;
}

// Reads a file whole, but never more than najviac bytes of it: a larger file, or one that
// never ends, is refused before it can fill the memory.
bool citaj(const char* cesta, const char* co, int64_t najviac, std::string& text) {
  std::ifstream subor(cesta, std::ios::binary);
  char kus[1 << 16];
  while (subor && static_cast<int64_t>(text.size()) <= najviac) {
    subor.read(kus, sizeof kus);
    text.append(kus, static_cast<size_t>(subor.gcount()));
  }
  if (static_cast<int64_t>(text.size()) > najviac) {
    std::fprintf(stderr, "nauvik-sim: the %s '%s' is larger than %lld MiB\n", co, cesta,
                 static_cast<long long>(najviac >> 20));
    return false;
  }
  if (!subor.eof()) {
    std::fprintf(stderr, "nauvik-sim: cannot read the %s '%s': %s\n", co, cesta,
                 std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Volby volby;
  if (!citajVolby(argc, argv, volby)) return 2;

  std::vector<Prikaz> prikazy;
  std::optional<Tzaznam> zaznam;
  if (volby.skript != nullptr) {
    std::string text;
    if (!citaj(volby.skript, "script", najvacsiSkript, text)) return 2;
    std::istringstream subor(text);
    ChybaSkriptu chyba;
    if (!citajSkript(subor, prikazy, chyba)) {
      std::fprintf(stderr, "%s:%d: %s\n", volby.skript, chyba.riadok, chyba.sprava.c_str());
      return 2;
    }
  }
  if (volby.zaznam != nullptr) {
    std::string text;
    if (!citaj(volby.zaznam, "replay", Tzaznam::najvacsiSubor, text)) return 2;
    std::istringstream subor(text);
    ChybaSkriptu chyba;
    zaznam.emplace();
    if (!citajZaznam(subor, *zaznam, chyba)) {
      std::fprintf(stderr, "%s:%d: %s\n", volby.zaznam, chyba.riadok, chyba.sprava.c_str());
      return 2;
    }
  }

  if (zaznam && zaznam->pravidla != verziaPravidiel) {
    // Played by these rules it would be another game, so it is not played at all.
    std::printf("%s: %s\n", volby.zaznam, skontrolujZaznam(*zaznam).sprava.c_str());
    return 1;
  }
  if (volby.kontrola) {
    const VysledokKontroly v = skontrolujZaznam(*zaznam);
    std::printf("%s: %s\n", volby.zaznam, v.sprava.c_str());
    return v.zhoda ? 0 : 1;
  }

  const int64_t tiky = volby.tiky.value_or(zaznam ? zaznam->koniec.tik : 1000);
  // A script plays as the program would: from seed 0 on the demonstration, its commands given
  // through the game session as a front end gives the menu's. A replay plays from the state it
  // records, and on past its end with no keys held.
  std::optional<Prehravac> prehravac;
  std::optional<Trelacia> relacia;
  TcitacPrikazov citac(std::move(prikazy));
  if (zaznam) {
    prehravac.emplace(*zaznam);
  } else {
    nastavSemienko(0);
    relacia.emplace(std::make_unique<Tscena>(640, 480));
  }
  const Tscena& s = zaznam ? prehravac->scena() : relacia->scena();
  std::string vystup;
  vystup.reserve(1 << 20);
  auto vyprazdni = [&]() {
    std::fwrite(vystup.data(), 1, vystup.size(), stdout);
    vystup.clear();
  };

  vypisStav(vystup, 0, s);
  for (int64_t t = 1; t <= tiky; ++t) {
    if (prehravac) {
      prehravac->tik();
    } else {
      relacia->tik(citac.dalsi());
      relacia->zoberHotove();  // the games a script plays are not kept
    }
    const bool posledny = t == tiky;
    if (posledny || (volby.kazdy > 0 && t % volby.kazdy == 0)) vypisStav(vystup, t, s);
    if (volby.udalosti) vypisUdalosti(vystup, t, s);
    if (vystup.size() > (1 << 20) - 65536) vyprazdni();
  }
  vyprazdni();
  return std::fflush(stdout) == 0 ? 0 : 1;
}
