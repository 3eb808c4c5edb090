#include "replay/vstup_tiku.h"

#include "scene/scena.h"

void pouziPrikaz(Tscena& scena, const Prikaz& prikaz) {
  switch (prikaz.druh) {
    case Prikaz::Druh::klavesy:
      scena.klavesy = prikaz.klavesy;
      break;
    case Prikaz::Druh::nova:
      scena.novaHra();
      break;
    case Prikaz::Druh::level:
      scena.novyLevel(prikaz.hodnota);
      break;
    case Prikaz::Druh::obtiaznost:
      scena.obtiaznost = prikaz.hodnota;
      break;
    case Prikaz::Druh::skryvaju:
      scena.prekazkySkryvaju = prikaz.hodnota != 0;
      break;
  }
}

void odohrajTik(Tscena& scena, const TvstupTiku& vstup) {
  scena.zacniTik();
  for (const Prikaz& prikaz : vstup.prikazy) pouziPrikaz(scena, prikaz);
  scena.klavesy = vstup.klavesy;
  scena.krok();
}
