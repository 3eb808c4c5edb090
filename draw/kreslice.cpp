#include "draw/kreslice.h"

#include <QColor>

#include "objects/geometria.h"
#include "objects/konstanty.h"
#include "objects/objekt.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "scene/scena_dx.h"

namespace {

// Fish and harpoons behind a rock stay hidden only when the setting asks for it.
bool skryty(const Tobjekt& o) {
  return prekazkySkryvaju && !o.viditelny;
}

// The diver counts as invisible when bits 5 to 7 of his state read 001.
constexpr int neviditelny = 1;
// Opacity of the invisible diver, out of 255.
constexpr int priehladnostHraca = 90;

const QColor zelenaSkaly(0, 128, 0);

}  // namespace

void TRyba1kreslic::kresli() {
  if (skryty(objekt)) return;
  kresliNaStred("pyrana_" + smer() + (objekt.stav == 1 ? "a" : "n"));
}

void TRyba2kreslic::kresli() {
  if (skryty(objekt)) return;
  kresliNaStred("mala_" + smer());
}

void TRyba3kreslic::kresli() {
  if (skryty(objekt)) return;
  kresliNaStred("velka_" + smer() + (objekt.stav == 1 ? "a" : ""));
}

void THarpunaKreslic::kresli() {
  if (skryty(objekt)) return;
  kresliNaStred("harpuna_" + smer());
}

void TPokladKreslic::kresli() {
  if (!objekt.viditelny) return;
  kresliNaStred("poklad");
}

void TLodkreslic::kresli() {
  if (!objekt.viditelny) return;
  // Standing on its point: bottom edge on the row above y, so it floats on the surface line.
  const Tobrazok& o = scenaDX().obrazky->najdi("lodka");
  o.kresli(dxdraw, zaokruhli(objekt.x) - o.sirka() / 2, zaokruhli(objekt.y) - o.vyska());
}

void THrackreslic::kresli() {
  const QString meno = "hrac_" + smer();
  if ((objekt.stav >> 5) != neviditelny) {
    kresliNaStred(meno);
    return;
  }
  // Invisible: squeezed into 2*hw x 2*hh and blended faintly over the water.
  const Tobrazok& o = scenaDX().obrazky->najdi(meno);
  const int px = zaokruhli(objekt.x);
  const int py = zaokruhli(objekt.y);
  const int hw = o.sirka() / 2;
  const int hh = o.vyska() / 2;
  o.kresliPriehladne(dxdraw, px - hw, py - hh, px + hw, py + hh, priehladnostHraca);
}

void TPrekazkaKreslic::kresli() {
  Tplatno& platno = dxdraw.platno();
  platno.nastavVypln(zelenaSkaly);
  platno.nastavPero(zelenaSkaly);
  const double r = objekt.polomer;
  platno.elipsa(zaokruhli(objekt.x - r), zaokruhli(objekt.y - r), zaokruhli(objekt.x + r),
                zaokruhli(objekt.y + r));
}
