/*
 * Loads a recorded game's starting state into the scene, before its first tick is played.
 */
#include "replay/zaciatok_zaznamu.h"

#include "replay/zaznam.h"
#include "scene/scena.h"

void nastavZaciatokZaznamu(Tscena& s, const Tzaznam& z) {
  s.nastavSemienkoGeneratora(z.semienko);
  s.obtiaznost = z.obtiaznost;
  s.prekazkySkryvaju = z.skryvaju;
  s.skore = z.skore;
  s.zivoty = z.zivoty;
  s.hracZomrel = z.zomrel;
}
