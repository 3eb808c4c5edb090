#include "scene/zoznam.h"

#include "objects/objekt.h"
#include "scene/mriezka.h"

void Tzoznam::init(Tmriezka* mriezka) {
  hlava = new Tuzol;
  aktualny = nullptr;
  mriezka_ = mriezka;
}

int32_t Tzoznam::najvacsiPolomer() const {
  return mriezka_ != nullptr ? mriezka_->najvacsiPolomer() : 0;
}

int32_t Tzoznam::najvacsiPolomerRyby() const {
  return mriezka_ != nullptr ? mriezka_->najvacsiPolomerRyby() : 0;
}

int32_t Tzoznam::najvacsiPolomerSkaly() const {
  return mriezka_ != nullptr ? mriezka_->najvacsiPolomerSkaly() : 0;
}

void Tzoznam::znic() {
  while (volne_ != nullptr) {
    Tuzol* dalsiVolny = volne_->dalsi;
    delete volne_;
    volne_ = dalsiVolny;
  }
  delete hlava;
  hlava = nullptr;
  aktualny = nullptr;
}

Tuzol* Tzoznam::novyUzol() {
  if (volne_ == nullptr) return new Tuzol;
  Tuzol* uzol = volne_;
  volne_ = uzol->dalsi;
  return uzol;
}

void Tzoznam::vrat(Tuzol* uzol) {
  uzol->objekt = nullptr;
  uzol->dalsi = volne_;
  volne_ = uzol;
}

void Tzoznam::pridaj(Tobjekt* objekt, uint8_t druh) {
  Tuzol* uzol = novyUzol();
  uzol->druh = druh;
  uzol->objekt = objekt;
  uzol->dalsi = hlava->dalsi;
  hlava->dalsi = uzol;
  if (mriezka_ != nullptr) mriezka_->pridaj(uzol, hlava);
}

void Tzoznam::odober(Tobjekt* objekt) {
  Tuzol* predchodca = hlava;
  while (predchodca->dalsi != nullptr && predchodca->dalsi->objekt != objekt) {
    predchodca = predchodca->dalsi;
  }
  Tuzol* uzol = predchodca->dalsi;
  if (uzol == nullptr) return;

  predchodca->dalsi = uzol->dalsi;
  if (mriezka_ != nullptr) mriezka_->odober(uzol);
  delete uzol->objekt;
  vrat(uzol);
  aktualny = hlava->dalsi;
}

void Tzoznam::vyprazdni(bool uvolnit) {
  while (hlava->dalsi != nullptr) {
    Tuzol* uzol = hlava->dalsi;
    hlava->dalsi = uzol->dalsi;
    if (mriezka_ != nullptr) mriezka_->odober(uzol);
    if (uvolnit) delete uzol->objekt;
    vrat(uzol);
  }
}
