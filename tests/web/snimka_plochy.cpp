// The desktop's frame after a number of ticks of the demonstration, written as a PNG, for the
// browser test to compare the page's frame with. Runs from the repository root (the pictures
// are read from images/) on Qt's offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen nauvik-snimka-plochy TICKS FILE.png

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/vstup.h"
#include "scene/scena_dx.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: nauvik-snimka-plochy TICKS FILE.png\n");
    return 2;
  }
  char* koniec = nullptr;
  const long tiky = std::strtol(argv[1], &koniec, 10);
  if (*koniec != '\0' || tiky < 0) {
    std::fprintf(stderr, "nauvik-snimka-plochy: TICKS must be a whole number of 0 or more, not '%s'\n",
                 argv[1]);
    return 2;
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
  for (long i = 0; i < tiky; ++i) scenaDX.krok();
  scenaDX.kresli();
  if (!plocha.zadnyBuffer().save(argv[2], "PNG")) {
    std::fprintf(stderr, "nauvik-snimka-plochy: cannot write '%s'\n", argv[2]);
    return 1;
  }
  scena = nullptr;
  return 0;
}
