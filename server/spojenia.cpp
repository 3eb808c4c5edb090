#include "server/spojenia.h"

#include <algorithm>
#include <utility>

#include "server/obmedzenie.h"

TpocetSpojeni::TpocetSpojeni(size_t najviac, size_t zAdresy, std::vector<std::string> proxy)
    : najviac_(najviac), zAdresy_(zAdresy), proxy_(std::move(proxy)) {}

TpocetSpojeni::Miesto::Miesto(Miesto&& ine) noexcept
    : pocet_(std::exchange(ine.pocet_, nullptr)), kluc_(std::move(ine.kluc_)) {}

TpocetSpojeni::Miesto& TpocetSpojeni::Miesto::operator=(Miesto&& ine) noexcept {
  if (this != &ine) {
    if (pocet_ != nullptr) pocet_->vrat(kluc_);
    pocet_ = std::exchange(ine.pocet_, nullptr);
    kluc_ = std::move(ine.kluc_);
  }
  return *this;
}

TpocetSpojeni::Miesto::~Miesto() {
  if (pocet_ != nullptr) pocet_->vrat(kluc_);
}

TpocetSpojeni::Miesto TpocetSpojeni::pridel(const std::string& adresa, std::string& preco,
                                            bool& zAdresy) {
  const bool proxy = std::find(proxy_.begin(), proxy_.end(), adresa) != proxy_.end();
  const std::string kluc = proxy ? "" : klucAdresy(adresa);
  std::lock_guard z(zamok_);
  if (najviac_ > 0 && otvorene_ >= najviac_) {
    preco = "the server has " + std::to_string(otvorene_) + " connections open, its most";
    zAdresy = false;
    return {};
  }
  if (!proxy && zAdresy_ > 0) {
    size_t& pocet = zAdries_[kluc];
    if (pocet >= zAdresy_) {
      preco = std::to_string(pocet) + " connections are open from " + adresa + ", its most";
      zAdresy = true;
      return {};
    }
    ++pocet;
  }
  ++otvorene_;
  return Miesto(this, proxy || zAdresy_ == 0 ? "" : kluc);
}

size_t TpocetSpojeni::otvorene() const {
  std::lock_guard z(zamok_);
  return otvorene_;
}

void TpocetSpojeni::vrat(const std::string& kluc) {
  std::lock_guard z(zamok_);
  --otvorene_;
  if (kluc.empty()) return;
  const auto it = zAdries_.find(kluc);
  if (it != zAdries_.end() && --it->second == 0) zAdries_.erase(it);
}
