/*
 * Steps a scene through script commands with no display. The constructor seeds the random numbers
 * and resets the settings before it builds the scene. Each tik then passes the due commands to
 * pouzi and advances the scene once.
 */
#include "tools/sim/prehravac.h"

#include <utility>

#include "objects/konstanty.h"
#include "objects/nahoda.h"

namespace {

constexpr std::pair<Klavesa, uint8_t> kodyKlaves[] = {
    {kHore, 0x26}, {kDole, 0x28}, {kVlavo, 0x25}, {kVpravo, 0x27}, {kFire, 0x20},
    {kCtrl, Tklavesnica::vkCtrl},
};

}  // namespace

Prehravac::Prehravac(std::vector<Prikaz> prikazy) : prikazy_(std::move(prikazy)) {
  nastavSemienko(0);
  nastavPredvolby();
  scena_ = std::make_unique<Tscena>(640, 480, &klavesnica_);
  ::scena = scena_.get();
  scena_->novyLevel(0);
}

Prehravac::~Prehravac() {
  scena_.reset();
}

void Prehravac::pouzi(const Prikaz& prikaz) {
  switch (prikaz.druh) {
    case Prikaz::Druh::klavesy:
      // A command gives the whole key set: 17 presses kHore and kFire and releases the other four.
      for (auto [klavesa, kod] : kodyKlaves) klavesnica_.klavesa(kod, (prikaz.klavesy & klavesa) != 0);
      break;
    case Prikaz::Druh::nova:
      scena_->novyLevel(1);
      break;
    case Prikaz::Druh::level:
      scena_->novyLevel(prikaz.hodnota);
      break;
    case Prikaz::Druh::obtiaznost:
      obtiaznost = prikaz.hodnota;
      break;
    case Prikaz::Druh::skryvaju:
      prekazkySkryvaju = prikaz.hodnota != 0;
      break;
  }
}

void Prehravac::tik() {
  ++tiky_;
  // The list must be in tick order, as a later command at the front holds back those behind it.
  while (dalsiPrikaz_ < prikazy_.size() && prikazy_[dalsiPrikaz_].tik <= tiky_) {
    pouzi(prikazy_[dalsiPrikaz_]);
    ++dalsiPrikaz_;
  }
  scena_->krok();
}
