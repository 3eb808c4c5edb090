// The desktop's frame after a number of ticks, written as a PNG, for the browser test to compare
// the page's frame with: the demonstration, or a nauvik-sim script or a replay file (*.replay,
// from the state it records) played through the desktop's own drawn scene. Runs from the
// repository root (the pictures are read from images/) on Qt's offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen nauvik-snimka-plochy TICKS FILE.png [SCRIPT|REPLAY [pauza]]
//
// The notices over the playfield come from the ticks' events as in the window; with "pauza" the
// frame is the paused game's, with its label.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "objects/nahoda.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"
#include "replay/citac_prikazov.h"
#include "replay/skript.h"
#include "replay/zaznam.h"
#include "session/relacia.h"

int main(int argc, char** argv) {
  const bool pauza = argc == 5 && std::string(argv[4]) == "pauza";
  if ((argc < 3 || argc > 5) || (argc == 5 && !pauza)) {
    std::fprintf(stderr, "usage: nauvik-snimka-plochy TICKS FILE.png [SCRIPT|REPLAY [pauza]]\n");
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
  std::optional<Tzaznam> zaznam;
  if (argc >= 4) {
    std::ifstream subor(argv[3]);
    ChybaSkriptu chyba;
    const std::string cesta = argv[3];
    const bool jeZaznam = cesta.ends_with(".replay");
    if (jeZaznam && subor) zaznam.emplace();
    if (!subor ||
        (jeZaznam ? !citajZaznam(subor, *zaznam, chyba) : !citajSkript(subor, prikazy, chyba))) {
      std::fprintf(stderr, "nauvik-snimka-plochy: %s:%d: %s\n", argv[3], chyba.riadok,
                   subor ? chyba.sprava.c_str() : "cannot be read");
      return 2;
    }
  }
  QApplication aplikacia(argc, argv);
  nastavSemienko(0);
  Tplocha plocha;
  TzoznamObrazkov obrazky;
  auto s = std::make_unique<TscenaDX>(640, 480, &plocha, &obrazky, "images");
  TscenaDX& scenaDX = *s;
  Trelacia relacia(std::move(s));
  scenaDX.nadSnimkou = [&](TpopisSnimky& snimka) { relacia.oznamy().pridajDo(snimka, pauza); };
  if (zaznam) relacia.sleduj(*zaznam);
  TcitacPrikazov citac(std::move(prikazy));
  for (long t = 1; t <= tiky; ++t) {
    const TvstupTiku tikovy = citac.dalsi();
    for (const Prikaz& p : tikovy.prikazy) relacia.prikaz(p);
    relacia.tik(tikovy.klavesy);
  }
  scenaDX.kresli();
  if (!plocha.zadnyBuffer().save(argv[2], "PNG")) {
    std::fprintf(stderr, "nauvik-snimka-plochy: cannot write '%s'\n", argv[2]);
    return 1;
  }
  return 0;
}
