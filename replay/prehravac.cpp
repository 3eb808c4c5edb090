#include "replay/prehravac.h"

#include <utility>

#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "replay/vstup_tiku.h"
#include "replay/zaznam.h"

Prehravac::Prehravac(std::vector<Prikaz> prikazy) : citac_(std::move(prikazy)) {
  nastavSemienko(0);
  nastavPredvolby();
  scena_ = std::make_unique<Tscena>(640, 480);
  scena_->novyLevel(0);
}

Prehravac::Prehravac(const Tzaznam& z) : Prehravac(z.prikazy) {
  scena_->nastavSemienkoGeneratora(z.semienko);
  obtiaznost = z.obtiaznost;
  prekazkySkryvaju = z.skryvaju;
  scena_->skore = z.skore;
  scena_->zivoty = z.zivoty;
  scena_->hracZomrel = z.zomrel;
}

Prehravac::~Prehravac() = default;

void Prehravac::tik() {
  odohrajTik(*scena_, citac_.dalsi());
}
