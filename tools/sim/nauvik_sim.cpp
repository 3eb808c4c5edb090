// nauvik-sim: replays scripted keys through the game's rules with no display and prints the
// state of every object.
//
//   nauvik-sim [--ticks N] [--every K] [--script FILE]

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sim/prehravac.h"
#include "tools/sim/skript.h"
#include "tools/sim/vypis.h"

namespace {

constexpr const char* pouzitie = "usage: nauvik-sim [--ticks N] [--every K] [--script FILE]\n";

bool citajPocet(const char* text, int64_t& cislo) {
  const char* koniec = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, koniec, cislo);
  return ec == std::errc() && p == koniec && cislo >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  int64_t tiky = 1000;
  int64_t kazdy = 1;
  const char* cestaSkriptu = nullptr;

  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    if (i + 1 >= argc || (volba != "--ticks" && volba != "--every" && volba != "--script")) {
      std::fprintf(stderr, "nauvik-sim: unknown or incomplete option '%s'\n%s", argv[i], pouzitie);
      return 2;
    }
    const char* hodnota = argv[++i];
    if (volba == "--script") {
      cestaSkriptu = hodnota;
    } else if (!citajPocet(hodnota, volba == "--ticks" ? tiky : kazdy)) {
      std::fprintf(stderr, "nauvik-sim: %s needs a whole number of 0 or more, not '%s'\n",
                   volba.c_str(), hodnota);
      return 2;
    }
  }

  std::vector<Prikaz> prikazy;
  if (cestaSkriptu != nullptr) {
    std::ifstream subor(cestaSkriptu);
    if (!subor) {
      std::fprintf(stderr, "nauvik-sim: cannot read the script '%s': %s\n", cestaSkriptu,
                   std::strerror(errno));
      return 2;
    }
    ChybaSkriptu chyba;
    if (!citajSkript(subor, prikazy, chyba)) {
      std::fprintf(stderr, "script:%d: %s\n", chyba.riadok, chyba.sprava.c_str());
      return 2;
    }
  }

  Prehravac hra(std::move(prikazy));
  std::string vystup;
  vystup.reserve(1 << 20);
  auto vyprazdni = [&]() {
    std::fwrite(vystup.data(), 1, vystup.size(), stdout);
    vystup.clear();
  };

  vypisStav(vystup, 0, hra.scena());
  for (int64_t t = 1; t <= tiky; ++t) {
    hra.tik();
    const bool posledny = t == tiky;
    if (posledny || (kazdy > 0 && t % kazdy == 0)) vypisStav(vystup, t, hra.scena());
    if (vystup.size() > (1 << 20) - 65536) vyprazdni();
  }
  vyprazdni();
  return std::fflush(stdout) == 0 ? 0 : 1;
}
