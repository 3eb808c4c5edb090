#include "draw/kreslic_dx.h"

#include "objects/geometria.h"
#include "objects/objekt.h"
#include "platform/obrazky.h"
#include "scene/scena_dx.h"

void TkreslicDX::kresliNaStred(const QString& meno) {
  const Tobrazok& o = scenaDX().obrazky->najdi(meno);
  o.kresli(dxdraw, zaokruhli(objekt.x) - o.sirka() / 2, zaokruhli(objekt.y) - o.vyska() / 2);
}

QString TkreslicDX::smer() const {
  return objekt.smer ? "r" : "l";
}
