/*
 * Places an object's picture around its rounded centre and picks the picture for its facing.
 */
#include "draw/kreslic_dx.h"

#include "objects/geometria.h"
#include "objects/objekt.h"

void TkreslicDX::kresliNaStred(int32_t obrazok) {
  const RozmerObrazka& o = rozmery[static_cast<size_t>(obrazok)];
  // Halves round down: at x 100 a picture 41 wide starts at 80.
  snimka.pridaj(popis::Obrazok{.obrazok = obrazok,
                               .x = zaokruhli(objekt.x) - o.sirka / 2,
                               .y = zaokruhli(objekt.y) - o.vyska / 2,
                               .kluc = maKluc(obrazok)});
}

int32_t TkreslicDX::podlaSmeru(int32_t vpravo, int32_t vlavo) const {
  return objekt.smer ? vpravo : vlavo;
}
