#include "draw/kreslice.h"

#include "objects/geometria.h"
#include "objects/objekt.h"

namespace {

// The diver counts as invisible when bits 5 to 7 of his state read 001.
constexpr int neviditelny = 1;
// Opacity of the invisible diver, out of 255.
constexpr int priehladnostHraca = 90;

constexpr popis::Farba zelenaSkaly = 0x008000;

}  // namespace

void TRyba1kreslic::kresli() {
  const bool utoci = objekt.stav == 1;
  kresliNaStred(
      podlaSmeru(utoci ? obr::pyranaRa : obr::pyranaRn, utoci ? obr::pyranaLa : obr::pyranaLn));
}

void TRyba2kreslic::kresli() {
  kresliNaStred(podlaSmeru(obr::malaR, obr::malaL));
}

void TRyba3kreslic::kresli() {
  const bool utoci = objekt.stav == 1;
  kresliNaStred(podlaSmeru(utoci ? obr::velkaRa : obr::velkaR, utoci ? obr::velkaLa : obr::velkaL));
}

void THarpunaKreslic::kresli() {
  kresliNaStred(podlaSmeru(obr::harpunaR, obr::harpunaL));
}

void TPokladKreslic::kresli() {
  if (!objekt.viditelny) return;
  kresliNaStred(obr::poklad);
}

void TLodkreslic::kresli() {
  if (!objekt.viditelny) return;
  // Standing on its point: bottom edge on the row above y, so it floats on the surface line.
  const RozmerObrazka& o = rozmery[obr::lodka];
  snimka.pridaj(popis::Obrazok{.obrazok = obr::lodka,
                               .x = zaokruhli(objekt.x) - o.sirka / 2,
                               .y = zaokruhli(objekt.y) - o.vyska,
                               .kluc = maKluc(obr::lodka)});
}

void THrackreslic::kresli() {
  const int32_t obrazok = podlaSmeru(obr::hracR, obr::hracL);
  if ((objekt.stav >> 5) != neviditelny) {
    kresliNaStred(obrazok);
    return;
  }
  // Invisible: squeezed into 2*hw x 2*hh and blended faintly over the water.
  const RozmerObrazka& o = rozmery[static_cast<size_t>(obrazok)];
  const int32_t px = zaokruhli(objekt.x);
  const int32_t py = zaokruhli(objekt.y);
  const int32_t hw = o.sirka / 2;
  const int32_t hh = o.vyska / 2;
  snimka.pridaj(popis::ObrazokPriehladny{.obrazok = obrazok,
                                         .l = px - hw,
                                         .t = py - hh,
                                         .r = px + hw,
                                         .b = py + hh,
                                         .alfa = priehladnostHraca,
                                         .kluc = maKluc(obrazok)});
}

void TPrekazkaKreslic::kresli() {
  const double r = objekt.polomer;
  snimka.pridaj(popis::Elipsa{.l = zaokruhli(objekt.x - r),
                              .t = zaokruhli(objekt.y - r),
                              .r = zaokruhli(objekt.x + r),
                              .b = zaokruhli(objekt.y + r),
                              .farba = zelenaSkaly});
}
