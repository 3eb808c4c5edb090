/*
 * Feeds one tick's input to the scene: commands in order, then keys, then the step itself.
 */
#include "replay/vstup_tiku.h"

#include "scene/scena.h"

void pouziPrikaz(Tscena& s, const Prikaz& prikaz) {
  switch (prikaz.druh) {
    case Prikaz::Druh::klavesy:
      s.klavesy = prikaz.klavesy;
      break;
    case Prikaz::Druh::nova:
      s.novaHra();
      break;
    case Prikaz::Druh::level:
      s.novyLevel(prikaz.hodnota);
      break;
    case Prikaz::Druh::obtiaznost:
      s.obtiaznost = prikaz.hodnota;
      break;
    case Prikaz::Druh::skryvaju:
      s.prekazkySkryvaju = prikaz.hodnota != 0;
      break;
  }
}

void odohrajTik(Tscena& s, const TvstupTiku& vstup) {
  s.zacniTik();
  for (const Prikaz& prikaz : vstup.prikazy) pouziPrikaz(s, prikaz);
  // Set after the commands, so that krok reads these keys whatever a command left in klavesy.
  s.klavesy = vstup.klavesy;
  s.krok();
}
