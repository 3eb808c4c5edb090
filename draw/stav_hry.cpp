/*
 * Builds the status display by adding rectangles and texts to the frame description, reading the
 * diver, the level, the score and the width from the scene. Each bar is added as a 102-pixel-wide
 * background first and its fill after it, one pixel in from the edge. The small helpers only fill
 * in the description structures; popisStav decides positions, colours and order, and changes
 * nothing in the scene.
 */
#include "draw/stav_hry.h"

#include <string>

#include "draw/pismo.h"
#include "objects/geometria.h"
#include "objects/hrac.h"
#include "scene/scena.h"

namespace {

// Length in pixels of a status bar: a full value gives 100.
int32_t dlzkaPruhu(int32_t hodnota, double plna) {
  // Dividing by a double keeps the fraction. Energy can read 2001 here, because the diver's
  // contacts run after his limits are applied; 100.05 still rounds to 100.
  return zaokruhli(hodnota / plna * 100.0);
}

// The text is taken by value and moved on, so the caller's words stay intact.
popis::Text textNaModrej(int32_t x, int32_t y, std::string text) {
  return {.text = std::move(text),
          .pismo = "Arial",
          .vyska = pismo9,
          .farba = biela,
          .x = x,
          .y = y,
          .vyplnit = true,
          .vypln = modra};
}

popis::Text textPriehladny(int32_t x, int32_t y, std::string text, int32_t pismo,
                           popis::Farba farba,
                           popis::Zarovnanie zarovnanie = popis::Zarovnanie::vlavo) {
  return {.text = std::move(text),
          .pismo = "Arial",
          .vyska = pismo,
          .farba = farba,
          .x = x,
          .y = y,
          .zarovnanie = zarovnanie};
}

popis::Obdlznik pruh(int32_t l, int32_t t, int32_t r, int32_t b, popis::Farba vypln,
                     popis::Farba obrys) {
  return {.l = l, .t = t, .r = r, .b = b, .obrys = obrys, .vyplnit = true, .vypln = vypln};
}

}  // namespace

void popisStav(const Tscena& s, TpopisSnimky& snimka, const TtextyStavu& texty) {
  const Thrac& hrac = *s.hrac;
  // Red exactly when oxygen is used up, the state in which staying under water costs energy every
  // tick.
  const popis::Farba obrysEnergie = hrac.kyslik > 0 ? biela : cervena;

  snimka.pridaj(pruh(59, 9, 161, 21, modra, obrysEnergie));
  snimka.pridaj(textNaModrej(5, 8, texty.energia));
  // With energy 500 the length is 25, so the fill ends at x = 85; 500 itself is already red, as
  // green needs more.
  snimka.pridaj(pruh(60, 10, 60 + dlzkaPruhu(hrac.energia, 2000), 20,
                     hrac.energia > 500 ? zelena : cervena, obrysEnergie));
  snimka.pridaj(pruh(59, 22, 161, 33, modra, biela));
  snimka.pridaj(textNaModrej(5, 20, texty.kyslik));
  // Only the label; the lives themselves are described with the frame's icons.
  snimka.pridaj(textNaModrej(5, 56, texty.zivoty));
  snimka.pridaj(pruh(60, 23, 60 + dlzkaPruhu(hrac.kyslik, 2000), 32,
                     hrac.kyslik > 500 ? zelena : cervena, biela));
  snimka.pridaj(textPriehladny(5, 33, texty.zbran, pismo9, biela));

  // The diver keeps zbran within 0 to 2. Only invisibility has a charge to show: 200 of 400 gives
  // a fill from 60 to 110.
  switch (hrac.zbran) {
    case 0:
      snimka.pridaj(textPriehladny(60, 32, texty.ruka, pismo9, biela));
      break;
    case 1:
      snimka.pridaj(popis::Obdlznik{.l = 59, .t = 34, .r = 161, .b = 47, .obrys = biela});
      snimka.pridaj(pruh(60, 35, 60 + dlzkaPruhu(hrac.neviditelnost, 400), 46, olivova, biela));
      snimka.pridaj(textPriehladny(60, 33, texty.neviditelnost, pismo9, biela));
      break;
    case 2:
      snimka.pridaj(textPriehladny(60, 32, texty.harpuna, pismo9, biela));
      break;
    default:
      break;
  }

  // Level and score follow the scene's width: at 800 they are placed at x = 690 and x = 400.
  snimka.pridaj(
      textPriehladny(s.sirka - 110, 12, texty.level + std::to_string(s.level), pismo15, biela));
  snimka.pridaj(
      textPriehladny(s.sirka / 2, 0, texty.skore, pismo10, biela, popis::Zarovnanie::naStred));
  snimka.pridaj(textPriehladny(s.sirka / 2, 20, std::to_string(s.skore), pismo20, cervena,
                               popis::Zarovnanie::naStred));
}
