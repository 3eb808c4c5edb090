#include "draw/snimka.h"

#include <string>

#include "draw/pismo.h"
#include "draw/stav_hry.h"
#include "draw/vyroba_kreslica.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "scene/scena.h"

namespace {

// Fish and harpoons behind a rock stay hidden only when the scene's setting asks for it.
bool skryty(const Tscena& s, uint8_t kod, const Tobjekt& o) {
  const bool skryva = kod == druh::pyrana || kod == druh::malaRyba || kod == druh::velkaRyba ||
                      kod == druh::harpuna;
  return skryva && s.prekazkySkryvaju && !o.viditelny;
}

popis::Obrazok obrazokNa(int32_t obrazok, int32_t x, int32_t y) {
  return {.obrazok = obrazok, .x = x, .y = y, .kluc = maKluc(obrazok)};
}

}  // namespace

void popisSnimku(const Tscena& s, const RozmeryObrazkov& rozmery, int32_t fps, TpopisSnimky& snimka,
                 const TtextyStavu& texty) {
  snimka.prvky.clear();
  snimka.pridaj(obrazokNa(obr::pozadie, 0, 0));

  // Icons under the objects: fish and the diver pass over them.
  if (s.hraBezi) {
    for (int32_t i = 0; i < s.zivoty; ++i) snimka.pridaj(obrazokNa(obr::zivot, 60 + 15 * i, 59));
    if (s.hrac != nullptr) snimka.pridaj(obrazokNa(obr::zbran0 + s.hrac->zbran, 165, 25));
  }

  // Newest first, so the rocks, the oldest objects, cover everything else.
  for (const Tuzol* u = s.objekty.hlava->dalsi; u != nullptr; u = u->dalsi) {
    if (!skryty(s, u->druh, *u->objekt)) kresliObjekt(u->druh, *u->objekt, rozmery, snimka);
  }

  if (s.ukazFPS) {
    snimka.pridaj(popis::Text{.text = "FPS: " + std::to_string(fps),
                              .pismo = "Tahoma",
                              .vyska = pismo7,
                              .farba = biela,
                              .x = s.sirka - 50,
                              .y = 2,
                              .vyplnit = true,
                              .vypln = modra});
  }
  if (s.hraBezi && s.hrac != nullptr) popisStav(s, snimka, texty);

  snimka.pridaj(popis::Ciara{.x1 = 0, .x2 = s.sirka, .y = hladina, .farba = biela});
}
