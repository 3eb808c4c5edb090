#include "replay/zaciatok_zaznamu.h"

#include "replay/zaznam.h"
#include "scene/scena.h"

void nastavZaciatokZaznamu(Tscena& scena, const Tzaznam& z) {
  scena.nastavSemienkoGeneratora(z.semienko);
  scena.obtiaznost = z.obtiaznost;
  scena.prekazkySkryvaju = z.skryvaju;
  scena.skore = z.skore;
  scena.zivoty = z.zivoty;
  scena.hracZomrel = z.zomrel;
}
