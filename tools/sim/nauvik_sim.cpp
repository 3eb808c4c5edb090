// nauvik-sim: plays scripted keys or a recorded replay through the game's rules with no display
// and prints the state of every object; or checks that a replay gives the game it records.
//
//   nauvik-sim [--ticks N] [--every K] [--events]
//              [--script FILE [--start-of REPLAY] [--write-replay FILE] | --replay FILE [--check]]
//
// With --write-replay, the script's first game (from its first "nova" to game over, the next
// "nova" or the last tick) is written as the game records it; with --start-of, that game starts
// where the replay's game started, so its first level is the replay's.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "objects/nahoda.h"
#include "replay/citac_prikazov.h"
#include "replay/kontrola.h"
#include "replay/prehravac.h"
#include "replay/skript.h"
#include "replay/vypis.h"
#include "replay/zaciatok_zaznamu.h"
#include "replay/zaznam.h"
#include "session/relacia.h"
#include "tools/sim/zapis_naraz.h"

namespace {

constexpr const char* pouzitie =
    "usage: nauvik-sim [--ticks N] [--every K] [--events]\n"
    "                  [--script FILE [--start-of REPLAY] [--write-replay FILE] | --replay FILE "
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
  const char* zaciatok = nullptr;      // --start-of
  const char* zapisZaznamu = nullptr;  // --write-replay
};

// Reads the options; on a bad one says why and returns false.
bool citajVolby(int argc, char** argv, Volby& v) {
  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    if (volba == "--events" || volba == "--check") {
      (volba == "--events" ? v.udalosti : v.kontrola) = true;
      continue;
    }
    const bool sHodnotou = volba == "--ticks" || volba == "--every" || volba == "--script" ||
                           volba == "--replay" || volba == "--start-of" ||
                           volba == "--write-replay";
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
    if (volba == "--start-of") {
      v.zaciatok = hodnota;
      continue;
    }
    if (volba == "--write-replay") {
      v.zapisZaznamu = hodnota;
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
  for (const auto& [volba, hodnota] :
       {std::pair{"--start-of", v.zaciatok}, std::pair{"--write-replay", v.zapisZaznamu}}) {
    if (hodnota != nullptr && v.skript == nullptr) {
      std::fprintf(stderr, "nauvik-sim: %s needs --script FILE\n%s", volba, pouzitie);
      return false;
    }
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

// Reads a replay file whole; on a fault says which line and returns false.
bool citajSuborZaznamu(const char* cesta, Tzaznam& zaznam) {
  std::string text;
  if (!citaj(cesta, "replay", Tzaznam::najvacsiSubor, text)) return false;
  std::istringstream subor(text);
  ChybaSkriptu chyba;
  if (!citajZaznam(subor, zaznam, chyba)) {
    std::fprintf(stderr, "%s:%d: %s\n", cesta, chyba.riadok, chyba.sprava.c_str());
    return false;
  }
  return true;
}

bool zacinaHru(const std::vector<Prikaz>& prikazy) {
  for (const Prikaz& p : prikazy) {
    if (p.druh == Prikaz::Druh::nova) return true;
  }
  return false;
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
    zaznam.emplace();
    if (!citajSuborZaznamu(volby.zaznam, *zaznam)) return 2;
  }
  if ((volby.zaciatok != nullptr || volby.zapisZaznamu != nullptr) && !zacinaHru(prikazy)) {
    std::fprintf(stderr, "nauvik-sim: the script '%s' starts no game ('nova'), so %s has none\n",
                 volby.skript, volby.zaciatok != nullptr ? "--start-of" : "--write-replay");
    return 2;
  }
  std::optional<Tzaznam> zaciatok;
  if (volby.zaciatok != nullptr) {
    zaciatok.emplace();
    if (!citajSuborZaznamu(volby.zaciatok, *zaciatok)) return 2;
    if (zaciatok->pravidla != verziaPravidiel) {
      // Its seed under these rules would build another sea than the one it recorded.
      std::fprintf(stderr, "nauvik-sim: cannot start from '%s': %s\n", volby.zaciatok,
                   skontrolujZaznam(*zaciatok).sprava.c_str());
      return 2;
    }
  }
  TzapisNaraz zapis;
  if (volby.zapisZaznamu != nullptr) {
    std::string chyba;
    if (!zapis.otvor(volby.zapisZaznamu, chyba)) {
      std::fprintf(stderr, "nauvik-sim: cannot write the replay '%s': %s\n", volby.zapisZaznamu,
                   chyba.c_str());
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

  std::optional<Tzaznam> prvaHra;  // the script's first game, as the session recorded it
  auto zoberPrvuHru = [&]() {
    std::vector<Tzaznam> hotove = relacia->zoberHotove();
    if (!prvaHra && !hotove.empty()) prvaHra = std::move(hotove.front());
  };

  vypisStav(vystup, 0, s);
  for (int64_t t = 1; t <= tiky; ++t) {
    if (prehravac) {
      prehravac->tik();
    } else {
      const TvstupTiku vstup = citac.dalsi();
      if (zaciatok && zacinaHru(vstup.prikazy)) {
        // Where the replay's game began, just before the "nova" that the recording starts with.
        nastavZaciatokZaznamu(relacia->scena(), *zaciatok);
        zaciatok.reset();
      }
      relacia->tik(vstup);
      zoberPrvuHru();  // the games a script plays are kept only when asked, the first alone
    }
    const bool posledny = t == tiky;
    if (posledny || (volby.kazdy > 0 && t % volby.kazdy == 0)) vypisStav(vystup, t, s);
    if (volby.udalosti) vypisUdalosti(vystup, t, s);
    if (vystup.size() > (1 << 20) - 65536) vyprazdni();
  }
  vyprazdni();
  if (volby.zapisZaznamu != nullptr) {
    relacia->ukonci();
    zoberPrvuHru();
    std::string chyba;
    if (!prvaHra) {
      std::fprintf(stderr, "nauvik-sim: no game started in %lld ticks, no replay written\n",
                   static_cast<long long>(tiky));
      return 1;
    }
    if (!zapis.dokonci(zapisZaznam(*prvaHra), chyba)) {
      std::fprintf(stderr, "nauvik-sim: cannot write the replay '%s': %s\n", volby.zapisZaznamu,
                   chyba.c_str());
      return 1;
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
