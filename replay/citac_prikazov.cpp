/*
 * Hands out commands tick by tick through a cursor that only moves forward, so prikazy must be in
 * tick order; the first tick is 1.
 */
#include "replay/citac_prikazov.h"

#include <utility>

TcitacPrikazov::TcitacPrikazov(std::vector<Prikaz> prikazy) : prikazy_(std::move(prikazy)) {}

TvstupTiku TcitacPrikazov::dalsi() {
  ++tiky_;
  TvstupTiku vstup;
  // Several commands may fall on one tick; the last keys command wins.
  while (dalsiPrikaz_ < prikazy_.size() && prikazy_[dalsiPrikaz_].tik <= tiky_) {
    const Prikaz& p = prikazy_[dalsiPrikaz_++];
    if (p.druh == Prikaz::Druh::klavesy) {
      klavesy_ = p.klavesy;
    } else {
      vstup.prikazy.push_back(p);
    }
  }
  vstup.klavesy = klavesy_;
  return vstup;
}
