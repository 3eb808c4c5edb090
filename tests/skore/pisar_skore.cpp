// Adds entries to the score table as the game does, for the tests that run several games at
// once or kill one while it writes.
//   nauvik-pisar-skore add NAME COUNT   adds COUNT entries named NAME-1 ... (scores 1..COUNT)
//   nauvik-pisar-skore loop NAME        adds entries without end, until killed
//   nauvik-pisar-skore check            exit 0 when the table reads whole; prints its entries
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/subor_skore.h"

namespace {

bool pridaj(const std::string& meno, int32_t skore) {
  TtabulkaSkore tabulka;
  QString chyba;
  ZapisSkore z{meno, skore, 1, 2, "2026-12-16T07:00:00", ""};
  suborSkore::pridaj(z, tabulka, chyba);
  if (!chyba.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(chyba));
  return chyba.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikacia(argc, argv);
  const std::string prikaz = argc > 1 ? argv[1] : "";
  if (prikaz == "add" && argc == 4) {
    const int pocet = std::atoi(argv[3]);
    for (int i = 1; i <= pocet; ++i) {
      if (!pridaj(std::string(argv[2]) + "-" + std::to_string(i), 1000 + i)) return 1;
    }
    return 0;
  }
  if (prikaz == "loop" && argc == 3) {
    for (int32_t i = 1;; ++i) pridaj(argv[2], i);
  }
  if (prikaz == "check") {
    QFile f(suborSkore::cesta());
    if (!f.open(QIODevice::ReadOnly)) return 2;
    TtabulkaSkore t;
    const TtabulkaSkore::Citanie c = t.citaj(f.readAll().toStdString());
    for (const ZapisSkore& z : t.zapisy()) std::printf("%d %s\n", z.skore, z.meno.c_str());
    if (c.poskodeny) std::fprintf(stderr, "line %d: %s\n", c.riadok, c.chyba.c_str());
    return c.poskodeny ? 1 : 0;
  }
  std::fprintf(stderr, "usage: nauvik-pisar-skore add NAME COUNT | loop NAME | check\n");
  return 2;
}
