#include "scene/zoznam.h"

#include "objects/objekt.h"

void Tzoznam::init(const TvyrobaKreslica* vyroba) {
  hlava = new Tuzol;
  aktualny = nullptr;
  vyroba_ = vyroba;
}

void Tzoznam::znic() {
  delete hlava;
  hlava = nullptr;
  aktualny = nullptr;
}

void Tzoznam::pridaj(Tobjekt* objekt, uint8_t druh) {
  auto* uzol = new Tuzol;
  uzol->druh = druh;
  uzol->objekt = objekt;
  uzol->dalsi = hlava->dalsi;
  if (vyroba_ != nullptr && *vyroba_) uzol->kreslic = (*vyroba_)(druh, *objekt);
  hlava->dalsi = uzol;
}

void Tzoznam::odober(Tobjekt* objekt) {
  Tuzol* predchodca = hlava;
  while (predchodca->dalsi != nullptr && predchodca->dalsi->objekt != objekt) {
    predchodca = predchodca->dalsi;
  }
  Tuzol* uzol = predchodca->dalsi;
  if (uzol == nullptr) return;

  predchodca->dalsi = uzol->dalsi;
  delete uzol->objekt;
  uzol->kreslic.reset();
  delete uzol;
  aktualny = hlava->dalsi;
}

void Tzoznam::vyprazdni(bool uvolnit) {
  while (hlava->dalsi != nullptr) {
    Tuzol* uzol = hlava->dalsi;
    hlava->dalsi = uzol->dalsi;
    if (uvolnit) delete uzol->objekt;
    uzol->kreslic.reset();
    delete uzol;
  }
}
