/*
 * Runs a game without a display, passing each tick's input from citac_ to odohrajTik with the
 * scene.
 */
#include "replay/prehravac.h"

#include <utility>

#include "objects/nahoda.h"
#include "replay/vstup_tiku.h"
#include "replay/zaciatok_zaznamu.h"
#include "replay/zaznam.h"

Prehravac::Prehravac(std::vector<Prikaz> prikazy) : citac_(std::move(prikazy)) {
  nastavSemienko(0);
  scena_ = std::make_unique<Tscena>(640, 480);
  scena_->novyLevel(0);
}

Prehravac::Prehravac(const Tzaznam& z) : Prehravac(z.prikazy) {
  // The delegated constructor has already built the seed 0 scene; the recording's start is applied
  // to it.
  nastavZaciatokZaznamu(*scena_, z);
}

Prehravac::~Prehravac() = default;

void Prehravac::tik() {
  odohrajTik(*scena_, citac_.dalsi());
}
