// The desktop's frame after a number of ticks, written as a PNG, for the browser test to compare
// the page's frame with: the demonstration, or a nauvik-sim script played through the desktop's
// own drawn scene. Runs from the repository root (the pictures are read from images/) on Qt's
// offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen nauvik-snimka-plochy TICKS FILE.png [SCRIPT]

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/vstup.h"
#include "scene/scena_dx.h"
#include "tools/sim/skript.h"

namespace {

// The script's keys as the virtual-key codes nauvik-sim feeds the keyboard.
constexpr std::pair<Klavesa, uint8_t> kodyKlaves[] = {
    {kHore, 0x26}, {kDole, 0x28}, {kVlavo, 0x25}, {kVpravo, 0x27}, {kFire, 0x20},
    {kCtrl, Tklavesnica::vkCtrl},
};

void pouzi(const Prikaz& p, TscenaDX& s, Tklavesnica& k) {
  switch (p.druh) {
    case Prikaz::Druh::klavesy:
      for (auto [klavesa, kod] : kodyKlaves) k.klavesa(kod, (p.klavesy & klavesa) != 0);
      break;
    case Prikaz::Druh::nova:
      s.novyLevel(1);
      break;
    case Prikaz::Druh::level:
      s.novyLevel(p.hodnota);
      break;
    case Prikaz::Druh::obtiaznost:
      obtiaznost = p.hodnota;
      break;
    case Prikaz::Druh::skryvaju:
      prekazkySkryvaju = p.hodnota != 0;
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: nauvik-snimka-plochy TICKS FILE.png [SCRIPT]\n");
    return 2;
  }
  char* koniec = nullptr;
  const long tiky = std::strtol(argv[1], &koniec, 10);
  if (*koniec != '\0' || tiky < 0) {
    std::fprintf(stderr, "nauvik-snimka-plochy: TICKS must be a whole number of 0 or more, not '%s'\n",
                 argv[1]);
    return 2;
  }
  std::vector<Prikaz> prikazy;
  if (argc == 4) {
    std::ifstream subor(argv[3]);
    ChybaSkriptu chyba;
    if (!subor || !citajSkript(subor, prikazy, chyba)) {
      std::fprintf(stderr, "nauvik-snimka-plochy: %s:%d: %s\n", argv[3], chyba.riadok,
                   subor ? chyba.sprava.c_str() : "cannot be read");
      return 2;
    }
  }
  QApplication aplikacia(argc, argv);
  nastavSemienko(0);
  nastavPredvolby();
  Tplocha plocha;
  TzoznamObrazkov obrazky;
  Tvstup vstup;
  TscenaDX scenaDX(640, 480, &plocha, &obrazky, &vstup);
  scena = &scenaDX;
  scenaDX.novyLevel(0);
  size_t dalsi = 0;
  for (long t = 1; t <= tiky; ++t) {
    for (; dalsi < prikazy.size() && prikazy[dalsi].tik <= t; ++dalsi) {
      pouzi(prikazy[dalsi], scenaDX, vstup.klavesnica());
    }
    scenaDX.krok();
  }
  scenaDX.kresli();
  if (!plocha.zadnyBuffer().save(argv[2], "PNG")) {
    std::fprintf(stderr, "nauvik-snimka-plochy: cannot write '%s'\n", argv[2]);
    return 1;
  }
  scena = nullptr;
  return 0;
}
