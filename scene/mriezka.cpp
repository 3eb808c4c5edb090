#include "scene/mriezka.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "objects/objekt.h"
#include "scene/zoznam.h"

Tmriezka::Tmriezka(int32_t sirka, int32_t vyska)
    : sirka_(sirka),
      vyska_(vyska),
      stlpce_(std::max(1, (sirka + velkostBunky - 1) / velkostBunky)),
      riadky_(std::max(1, (vyska + velkostBunky - 1) / velkostBunky)),
      vsade_(stlpce_ * riadky_),
      bunky_(static_cast<size_t>(vsade_) + 1) {
  for (auto& bunka : bunky_) bunka.reserve(miestoVBunke);
}

bool Tmriezka::dovera(double x, double y) const {
  // Also false for a coordinate that is not a number.
  return x >= -okraj && x <= sirka_ + okraj && y >= -okraj && y <= vyska_ + okraj;
}

// Positions off the playfield belong to the border cells: the cell of a coordinate still never
// decreases as the coordinate grows, which is all a query needs.
int32_t Tmriezka::stlpec(double x) const {
  return static_cast<int32_t>(std::clamp(std::floor(x / velkostBunky), 0.0, stlpce_ - 1.0));
}

int32_t Tmriezka::riadok(double y) const {
  return static_cast<int32_t>(std::clamp(std::floor(y / velkostBunky), 0.0, riadky_ - 1.0));
}

int32_t Tmriezka::bunkaPre(const Tuzol* uzol) const {
  if (uzol->druh == druh::prekazka || uzol->druh == druh::lod) return vsade_;
  const Tobjekt& o = *uzol->objekt;
  if (!dovera(o.x, o.y)) return vsade_;
  return riadok(o.y) * stlpce_ + stlpec(o.x);
}

void Tmriezka::vloz(Tuzol* uzol, int32_t bunka) {
  std::vector<Tzaznam>& zaznamy = bunky_[static_cast<size_t>(bunka)];
  const Tobjekt& o = *uzol->objekt;
  uzol->bunka = bunka;
  uzol->miesto = static_cast<uint32_t>(zaznamy.size());
  zaznamy.push_back({o.x, o.y, uzol->cislo, druhy(uzol->druh)});
  if (bunka != vsade_) najvacsiPolomer_ = std::max(najvacsiPolomer_, std::abs(o.polomer));
}

void Tmriezka::vyber(Tuzol* uzol) {
  // The last entry of the bucket takes the place of this one.
  std::vector<Tzaznam>& zaznamy = bunky_[static_cast<size_t>(uzol->bunka)];
  const Tzaznam posledny = zaznamy.back();
  zaznamy[uzol->miesto] = posledny;
  podlaCisla_[posledny.cislo]->miesto = uzol->miesto;
  zaznamy.pop_back();
  uzol->bunka = -1;
}

void Tmriezka::pridaj(Tuzol* uzol, const Tuzol* hlava) {
  ++pocet_;
  // Room for twice the entries, so that numbering anew (below) is rare and never allocates.
  if (2 * static_cast<size_t>(pocet_) > podlaCisla_.size()) {
    const size_t miesto = (4 * static_cast<size_t>(pocet_) + 63) / 64 * 64;
    podlaCisla_.resize(miesto, nullptr);
    znacky_.resize(miesto / 64, 0);
  }
  if (dalsieCislo_ == podlaCisla_.size()) {
    precisluj(hlava);  // the numbers are used up (thrown harpoons): number the list anew
  } else {
    uzol->cislo = dalsieCislo_++;
    podlaCisla_[uzol->cislo] = uzol;
  }
  vloz(uzol, bunkaPre(uzol));
}

void Tmriezka::precisluj(const Tuzol* hlava) {
  std::fill(podlaCisla_.begin(), podlaCisla_.end(), nullptr);
  uint32_t n = 0;
  for (const Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi) ++n;
  dalsieCislo_ = n;
  for (Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi) {
    u->cislo = --n;
    podlaCisla_[u->cislo] = u;
    if (u->bunka >= 0) bunky_[static_cast<size_t>(u->bunka)][u->miesto].cislo = u->cislo;
  }
}

void Tmriezka::odober(Tuzol* uzol) {
  vyber(uzol);
  podlaCisla_[uzol->cislo] = nullptr;
  --pocet_;
  if (pocet_ == 0) {
    dalsieCislo_ = 0;
    najvacsiPolomer_ = 0;
  }
}

void Tmriezka::obnov(Tuzol* uzol) {
  const int32_t bunka = bunkaPre(uzol);
  if (bunka != uzol->bunka) {
    vyber(uzol);
    vloz(uzol, bunka);
    return;
  }
  const Tobjekt& o = *uzol->objekt;
  Tzaznam& z = bunky_[static_cast<size_t>(bunka)][uzol->miesto];
  z.x = o.x;
  z.y = o.y;
  z.druh = druhy(uzol->druh);
  if (bunka != vsade_) najvacsiPolomer_ = std::max(najvacsiPolomer_, std::abs(o.polomer));
}

void Tmriezka::obnovVsetky(const Tuzol* hlava) {
  for (Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi) obnov(u);
}

bool Tmriezka::sedi(const Tuzol* hlava) const {
  uint32_t n = 0;
  for (const Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi, ++n) {
    if (u->bunka != bunkaPre(u)) return false;
    const Tzaznam& z = bunky_[static_cast<size_t>(u->bunka)][u->miesto];
    if (z.cislo != u->cislo || z.druh != druhy(u->druh)) return false;
    if (!(z.x == u->objekt->x || z.x != z.x) || !(z.y == u->objekt->y || z.y != z.y)) return false;
    if (u->cislo >= dalsieCislo_ || podlaCisla_[u->cislo] != u) return false;
    if (u->dalsi != nullptr && u->dalsi->cislo >= u->cislo) return false;
    if (u->bunka != vsade_ && std::abs(u->objekt->polomer) > najvacsiPolomer_) return false;
  }
  return n == pocet_;
}

Tokolie::Tokolie(const Tzoznam& zoznam, const Tobjekt& ja, int32_t dosah, uint32_t ktore)
    : kurzor_(zoznam.hlava), ja_(ja), x_(ja.x), y_(ja.y), dosah_(dosah), druhy_(ktore) {
  Tmriezka* m = zoznam.mriezka();
  // A walk inside another walk (never done by the rules) takes the whole list.
  if (m == nullptr || !m->zapnuta || m->obsadena_ || !m->dovera(x_, y_)) return;
  mriezka_ = m;
  mriezka_->obsadena_ = true;
  oznac(mriezka_->dalsieCislo_);
}

Tokolie::~Tokolie() {
  if (mriezka_ == nullptr) return;
  zmazZnacky();
  mriezka_->obsadena_ = false;
}

void Tokolie::oznac(uint32_t pod) {
  Tmriezka& m = *mriezka_;
  slovo_ = static_cast<int32_t>((pod + 63) / 64) - 1;
  uint64_t* znacky = m.znacky_.data();
  // Without branches: the test of an entry near the border of the reach is a coin toss.
  const auto navrhni = [&](const Tmriezka::Tzaznam& z, bool blizko) {
    const uint64_t ano =
        uint64_t{blizko} & uint64_t{z.cislo < pod} & uint64_t{(druhy_ & z.druh) != 0};
    znacky[z.cislo / 64] |= ano << (z.cislo % 64);
  };
  const double r = dosah_ + 1.0;
  const double r2 = r * r;
  const double k = Tmriezka::velkostBunky;
  const int32_t r0 = m.riadok(y_ - r);
  const int32_t r1 = m.riadok(y_ + r);
  for (int32_t riadok = r0; riadok <= r1; ++riadok) {
    // Only the cells of this row that the circle of the reach can cross: dy is the nearest
    // the row comes to y_ (a border row also holds what lies beyond the playfield).
    const double hore = riadok == 0 ? y_ : std::max(y_, riadok * k);
    const double dole = riadok == m.riadky_ - 1 ? y_ : std::min(y_, (riadok + 1) * k);
    const double dy = std::max(hore - y_, y_ - dole);
    const double polsirka = std::sqrt(std::max(0.0, r2 - dy * dy)) + 1.0;
    const int32_t c0 = m.stlpec(x_ - polsirka);
    const int32_t c1 = m.stlpec(x_ + polsirka);
    for (int32_t stlpec = c0; stlpec <= c1; ++stlpec) {
      for (const Tmriezka::Tzaznam& z :
           m.bunky_[static_cast<size_t>(riadok * m.stlpce_ + stlpec)]) {
        // The sum the rules round: below dosah squared after rounding means below r squared.
        const double a = x_ - z.x;
        const double b = y_ - z.y;
        navrhni(z, a * a + b * b < r2);
      }
    }
  }
  for (const Tmriezka::Tzaznam& z : m.bunky_[static_cast<size_t>(m.vsade_)]) navrhni(z, true);
}

void Tokolie::zmazZnacky() {
  for (; slovo_ >= 0; --slovo_) mriezka_->znacky_[static_cast<size_t>(slovo_)] = 0;
}

void Tokolie::uvolni() {
  zmazZnacky();
  mriezka_->obsadena_ = false;
  mriezka_ = nullptr;
  // Still in the list: nothing is removed during a tick.
  if (posledny_ != nullptr) kurzor_ = posledny_;
}

void Tokolie::zmenDosah(int32_t dosah) {
  dosah_ = dosah;
  if (mriezka_ == nullptr) return;
  zmazZnacky();
  oznac(posledny_ != nullptr ? posledny_->cislo : mriezka_->dalsieCislo_);
}

Tuzol* Tokolie::dalsi() {
  if (mriezka_ != nullptr && (ja_.x != x_ || ja_.y != y_)) {
    // The walker has moved itself: what is still ahead is looked up around its new place.
    const uint32_t pod = posledny_ != nullptr ? posledny_->cislo : mriezka_->dalsieCislo_;
    zmazZnacky();
    x_ = ja_.x;
    y_ = ja_.y;
    if (mriezka_->dovera(x_, y_)) {
      oznac(pod);
    } else {
      uvolni();
    }
  }

  if (mriezka_ == nullptr) {
    if (kurzor_ != nullptr) kurzor_ = kurzor_->dalsi;
    return kurzor_;
  }

  std::vector<uint64_t>& znacky = mriezka_->znacky_;
  while (slovo_ >= 0 && znacky[static_cast<size_t>(slovo_)] == 0) --slovo_;
  if (slovo_ < 0) {
    uvolni();
    kurzor_ = nullptr;  // the end, also for any later call
    return nullptr;
  }
  uint64_t& w = znacky[static_cast<size_t>(slovo_)];
  const int bit = 63 - std::countl_zero(w);
  w &= ~(uint64_t{1} << bit);
  posledny_ = mriezka_->podlaCisla_[static_cast<size_t>(slovo_) * 64 + static_cast<size_t>(bit)];
  return posledny_;
}
