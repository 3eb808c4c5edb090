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
      buniek_(stlpce_ * riadky_),
      vsade_(3 * buniek_),
      bunky_(static_cast<size_t>(vsade_) + 1) {
  for (int32_t i = 0; i < vsade_; ++i) {
    bunky_[static_cast<size_t>(i)].reserve(vrstva(i) == skaly ? miestoPreSkaly : miestoVBunke);
  }
  bunky_[static_cast<size_t>(vsade_)].reserve(miestoVBunke);
}

int32_t Tmriezka::vrstvaDruhu(uint8_t d) {
  if (d < 3) return ryby;
  return d == druh::prekazka ? skaly : ostatne;
}

uint32_t Tmriezka::bityDruhu(const Tuzol* uzol) {
  return druhy(uzol->druh) | rybySmerom(uzol->druh, uzol->objekt->smer);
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
  if (uzol->druh == druh::lod) return vsade_;
  const Tobjekt& o = *uzol->objekt;
  if (!dovera(o.x, o.y)) return vsade_;
  return vrstvaDruhu(uzol->druh) * buniek_ + riadok(o.y) * stlpce_ + stlpec(o.x);
}

void Tmriezka::zapamatajPolomer(int32_t bunka, int32_t polomer) {
  if (bunka == vsade_) return;
  int32_t& najvacsi = vrstva(bunka) == skaly ? najvacsiPolomerSkaly_ : najvacsiPolomer_;
  najvacsi = std::max(najvacsi, std::abs(polomer));
  if (vrstva(bunka) == ryby) {
    najvacsiPolomerRyby_ = std::max(najvacsiPolomerRyby_, std::abs(polomer));
  }
}

void Tmriezka::preradOd(std::vector<Tzaznam>& zaznamy, size_t od) {
  for (size_t i = od; i < zaznamy.size(); ++i) {
    podlaCisla_[zaznamy[i].cislo]->miesto = static_cast<uint32_t>(i);
  }
}

void Tmriezka::vloz(Tuzol* uzol, int32_t bunka) {
  std::vector<Tzaznam>& zaznamy = bunky_[static_cast<size_t>(bunka)];
  const Tobjekt& o = *uzol->objekt;
  uzol->bunka = bunka;
  // A new entry goes last; one moving in from another cell finds its place by its number.
  size_t i = zaznamy.size();
  while (i > 0 && zaznamy[i - 1].cislo > uzol->cislo) --i;
  zaznamy.insert(zaznamy.begin() + static_cast<ptrdiff_t>(i),
                 {o.x, o.y, uzol->cislo, bityDruhu(uzol)});
  uzol->miesto = static_cast<uint32_t>(i);
  preradOd(zaznamy, i + 1);
  zapamatajPolomer(bunka, o.polomer);
}

void Tmriezka::vyber(Tuzol* uzol) {
  std::vector<Tzaznam>& zaznamy = bunky_[static_cast<size_t>(uzol->bunka)];
  zaznamy.erase(zaznamy.begin() + static_cast<ptrdiff_t>(uzol->miesto));
  preradOd(zaznamy, uzol->miesto);
  uzol->bunka = -1;
}

void Tmriezka::pridaj(Tuzol* uzol, const Tuzol* hlava) {
  ++pocet_;
  // Room for twice the entries, so that numbering anew (below) is rare and never allocates.
  if (2 * static_cast<size_t>(pocet_) > podlaCisla_.size()) {
    const size_t miesto = (4 * static_cast<size_t>(pocet_) + 63) / 64 * 64;
    podlaCisla_.resize(miesto, nullptr);
    znacky_.resize(miesto / 64, 0);
    znackyVpredu_.resize(miesto / 64, 0);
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
    najvacsiPolomerSkaly_ = 0;
    najvacsiPolomerRyby_ = 0;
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
  z.druh = bityDruhu(uzol);
  zapamatajPolomer(bunka, o.polomer);
}

void Tmriezka::obnovVsetky(const Tuzol* hlava) {
  for (Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi) obnov(u);
}

bool Tmriezka::sedi(const Tuzol* hlava) const {
  uint32_t n = 0;
  for (const Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi, ++n) {
    if (u->bunka != bunkaPre(u)) return false;
    const Tzaznam& z = bunky_[static_cast<size_t>(u->bunka)][u->miesto];
    if (z.cislo != u->cislo || z.druh != bityDruhu(u)) return false;
    if (!(z.x == u->objekt->x || z.x != z.x) || !(z.y == u->objekt->y || z.y != z.y)) return false;
    if (u->cislo >= dalsieCislo_ || podlaCisla_[u->cislo] != u) return false;
    if (u->dalsi != nullptr && u->dalsi->cislo >= u->cislo) return false;
    if (u->miesto > 0 && bunky_[static_cast<size_t>(u->bunka)][u->miesto - 1].cislo >= u->cislo) {
      return false;
    }
    const int32_t p = std::abs(u->objekt->polomer);
    if (u->bunka != vsade_ && vrstva(u->bunka) == skaly && p > najvacsiPolomerSkaly_) return false;
    if (u->bunka != vsade_ && vrstva(u->bunka) != skaly && p > najvacsiPolomer_) return false;
    if (u->bunka != vsade_ && vrstva(u->bunka) == ryby && p > najvacsiPolomerRyby_) return false;
  }
  return n == pocet_;
}

namespace {

// Marks the entry's number when blizko, it is below pod and of a wanted kind. Without
// branches: the test of an entry near the border of the reach is a coin toss.
inline void navrhni(uint64_t* znacky, const Tmriezka::Tzaznam& z, bool blizko, uint32_t pod,
                    uint32_t ktore) {
  const uint64_t ano = uint64_t{blizko} & uint64_t{z.cislo < pod} & uint64_t{(ktore & z.druh) != 0};
  znacky[z.cislo / 64] |= ano << (z.cislo % 64);
}

}  // namespace

Tokolie::Tokolie(const Tzoznam& zoznam, const Tobjekt& ja, int32_t dosah, uint32_t ktore,
                 int32_t dosahSkal)
    : kurzor_(zoznam.hlava),
      ja_(ja),
      x_(ja.x),
      y_(ja.y),
      dosah_(dosah),
      dosahSkal_(dosahSkal),
      druhy_(ktore) {
  if (zoznam.aktualny != nullptr && zoznam.aktualny->objekt == &ja) uzolJa_ = zoznam.aktualny;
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

void Tokolie::hladajAjNaCeste(double dx, double dy) {
  naCeste_ = true;
  cestaX_ = dx;
  cestaY_ = dy;
  if (mriezka_ != nullptr) oznacNaCeste(mriezka_->dalsieCislo_);
}

void Tokolie::hladajAjVpredu(int32_t dosah, uint32_t ktore, bool vpravo) {
  dosahVpredu_ = dosah;
  druhyVpredu_ = ktore;
  vpravo_ = vpravo;
  if (mriezka_ == nullptr) return;
  // Last time the walker had met enough of those ahead by this number: the ones below it are
  // looked up only if the walk comes to them (dalsi).
  const uint32_t pod = mriezka_->dalsieCislo_;
  vpredoOd_ = uzolJa_ != nullptr && uzolJa_->prahVpredu < pod ? uzolJa_->prahVpredu : 0;
  oznacVpredu(vpredoOd_, pod);
}

void Tokolie::oznacVpredu(uint32_t od, uint32_t pod) {
  if (dosahVpredu_ < 0) return;
  Tmriezka& m = *mriezka_;
  uint64_t* znacky = m.znackyVpredu_.data();
  for (int32_t v = 0; v < Tmriezka::vrstiev; ++v) {
    if ((druhyVpredu_ & Tmriezka::druhyVrstvy(v)) == 0) continue;
    m.oznacKruh(znacky, m.zaciatok(v), x_, y_, pod,
                {dosahVpredu_, druhyVpredu_ & Tmriezka::druhyVrstvy(v), vpravo_ ? 1 : -1, od});
  }
  for (const Tmriezka::Tzaznam& z : m.bunky_[static_cast<size_t>(m.vsade_)]) {
    navrhni(znacky, z, z.cislo >= od, pod, druhyVpredu_);
  }
}

void Tokolie::nehladajVpredu() {
  if (uzolJa_ != nullptr && mriezka_ != nullptr && dosahVpredu_ >= 0 && posledny_ != nullptr) {
    // Next time, start below this one by half as many numbers again as there were from the
    // first met ahead to it.
    const uint32_t prah = posledny_->cislo;
    const uint32_t rezerva = (prvyVpredu_ - prah) / 2;
    uzolJa_->prahVpredu = prah > rezerva ? prah - rezerva : 0;
  }
  dosahVpredu_ = -1;
  druhyVpredu_ = 0;
  vpredoOd_ = 0;
  if (mriezka_ == nullptr) return;
  for (int32_t i = 0; i <= slovo_; ++i) mriezka_->znackyVpredu_[static_cast<size_t>(i)] = 0;
}

void Tmriezka::oznacKruh(uint64_t* znacky, int32_t prve, double x, double y, uint32_t pod,
                         TkruhHladania kruh) const {
  if (kruh.dosah < 0) return;
  // The sum the rules round: below dosah squared after rounding means below r squared.
  const double r = kruh.dosah + 1.0;
  const double r2 = r * r;
  const double strana = kruh.strana;
  const uint32_t od = kruh.od;
  const uint32_t ktore = kruh.ktore;
  const double k = velkostBunky;
  const std::vector<Tzaznam>* vrstva = bunky_.data() + prve;
  const int32_t r0 = riadok(y - r);
  const int32_t r1 = riadok(y + r);
  for (int32_t riadok = r0; riadok <= r1; ++riadok) {
    // Only the cells of this row that the circle can cross: dy is the nearest the row comes to
    // y (a border row also holds what lies beyond the playfield).
    const double hore = riadok == 0 ? y : std::max(y, riadok * k);
    const double dole = riadok == riadky_ - 1 ? y : std::min(y, (riadok + 1) * k);
    const double dy = std::max(hore - y, y - dole);
    const double polsirka = std::sqrt(std::max(0.0, r2 - dy * dy)) + 1.0;
    const int32_t c0 = stlpec(kruh.strana > 0 ? x : x - polsirka);
    const int32_t c1 = stlpec(kruh.strana < 0 ? x : x + polsirka);
    const std::vector<Tzaznam>* bunky = vrstva + riadok * stlpce_;
    for (int32_t s = c0; s <= c1; ++s) {
      const Tzaznam* prvy = bunky[s].data();
      for (const Tzaznam* z = prvy + bunky[s].size(); z-- != prvy;) {
        if (z->cislo < od) break;  // the rest of the cell is numbered lower still
        // Without branches: the test of an entry near the border of the reach is a coin toss.
        // A side is a sign: u * strana >= 0 keeps the entries on that side, or all for 0.
        const double u = z->x - x;
        const double v = z->y - y;
        navrhni(znacky, *z, (u * u + v * v < r2) & (u * strana >= 0), pod, ktore);
      }
    }
  }
}

void Tokolie::oznac(uint32_t pod) {
  Tmriezka& m = *mriezka_;
  slovo_ = static_cast<int32_t>((pod + 63) / 64) - 1;
  uint64_t* znacky = m.znacky_.data();
  const uint32_t skaly = druhy(druh::prekazka);
  const uint32_t ryby = druhy_ & Tmriezka::druhyRyb;
  const uint32_t ostatne = druhy_ & ~Tmriezka::druhyRyb & ~skaly;
  if (ryby != 0) m.oznacKruh(znacky, m.zaciatok(Tmriezka::ryby), x_, y_, pod, {dosah_, ryby});
  if (ostatne != 0) {
    m.oznacKruh(znacky, m.zaciatok(Tmriezka::ostatne), x_, y_, pod, {dosah_, ostatne});
  }
  if ((druhy_ & skaly) != 0) {
    m.oznacKruh(znacky, m.zaciatok(Tmriezka::skaly), x_, y_, pod, {dosahSkal_, skaly});
  }
  for (const Tmriezka::Tzaznam& z : m.bunky_[static_cast<size_t>(m.vsade_)]) {
    navrhni(znacky, z, true, pod, druhy_);
  }
  oznacVpredu(vpredoOd_, pod);
  if (naCeste_) oznacNaCeste(pod);
}

void Tokolie::oznacNaCeste(uint32_t pod) {
  Tmriezka& m = *mriezka_;
  uint64_t* znacky = m.znacky_.data();
  const uint32_t skaly = druhy(druh::prekazka);
  const double ax = x_;
  const double ay = y_;
  const double dx = cestaX_;
  const double dy = cestaY_;
  const double dlzka2 = dx * dx + dy * dy;
  // A rock that hides one end has its centre within its radius of a point of the segment
  // (rounding adds less than half a pixel): within this margin of the segment.
  const double okraj = m.najvacsiPolomerSkaly_ + 1.0;
  const auto mozeZakryvat = [&](const Tmriezka::Tzaznam& z) {
    const double ux = z.x - ax;
    const double uy = z.y - ay;
    const double t = dlzka2 > 0 ? std::clamp((ux * dx + uy * dy) / dlzka2, 0.0, 1.0) : 0.0;
    const double ex = ux - t * dx;
    const double ey = uy - t * dy;
    const double p = std::abs(m.podlaCisla_[z.cislo]->objekt->polomer) + 1.0;
    return !(ex * ex + ey * ey >= p * p);  // also true for what is not a number
  };
  const size_t prve = static_cast<size_t>(m.zaciatok(Tmriezka::skaly));
  if (!m.dovera(ax + dx, ay + dy)) {
    // The far end is where the grid does not look: every rock.
    for (size_t b = prve; b < prve + static_cast<size_t>(m.buniek_); ++b) {
      for (const Tmriezka::Tzaznam& z : m.bunky_[b]) navrhni(znacky, z, true, pod, skaly);
    }
    return;
  }
  const double k = Tmriezka::velkostBunky;
  const int32_t r0 = m.riadok(std::min(ay, ay + dy) - okraj);
  const int32_t r1 = m.riadok(std::max(ay, ay + dy) + okraj);
  for (int32_t riadok = r0; riadok <= r1; ++riadok) {
    // The part of the segment within the margin of this row (a border row also holds what lies
    // beyond the playfield), then the cells within the margin of that part.
    double hore = riadok == 0 ? -okraj - Tmriezka::okraj : riadok * k - okraj;
    double dole =
        riadok == m.riadky_ - 1 ? m.vyska_ + Tmriezka::okraj + okraj : (riadok + 1) * k + okraj;
    double t0 = 0;
    double t1 = 1;
    if (dy != 0) {
      t0 = (hore - ay) / dy;
      t1 = (dole - ay) / dy;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, 0.0);
      t1 = std::min(t1, 1.0);
      if (t0 > t1) continue;
    } else if (ay < hore || ay > dole) {
      continue;
    }
    const double xa = ax + t0 * dx;
    const double xb = ax + t1 * dx;
    const int32_t c0 = m.stlpec(std::min(xa, xb) - okraj);
    const int32_t c1 = m.stlpec(std::max(xa, xb) + okraj);
    for (int32_t s = c0; s <= c1; ++s) {
      for (const Tmriezka::Tzaznam& z :
           m.bunky_[prve + static_cast<size_t>(riadok * m.stlpce_ + s)]) {
        navrhni(znacky, z, mozeZakryvat(z), pod, skaly);
      }
    }
  }
}

void Tokolie::zmazZnacky() {
  for (; slovo_ >= 0; --slovo_) {
    mriezka_->znacky_[static_cast<size_t>(slovo_)] = 0;
    mriezka_->znackyVpredu_[static_cast<size_t>(slovo_)] = 0;
  }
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

  int64_t cislo = najvyssiaZnacka();
  if (vpredoOd_ > 0 && cislo < vpredoOd_) {
    // The walk has come to the numbers whose look ahead was put off: look now.
    const uint32_t od = vpredoOd_;
    vpredoOd_ = 0;
    slovo_ = std::max(slovo_, static_cast<int32_t>((od - 1) / 64));
    oznacVpredu(0, od);
    cislo = najvyssiaZnacka();
  }
  if (cislo < 0) {
    // The walk went through without meeting enough ahead: look at all of them next time.
    if (uzolJa_ != nullptr && dosahVpredu_ >= 0) uzolJa_->prahVpredu = 0;
    uvolni();
    kurzor_ = nullptr;  // the end, also for any later call
    return nullptr;
  }
  const uint64_t bit = uint64_t{1} << (cislo % 64);
  if (prvyVpredu_ == 0 && (mriezka_->znackyVpredu_[static_cast<size_t>(slovo_)] & bit) != 0) {
    prvyVpredu_ = static_cast<uint32_t>(cislo);
  }
  mriezka_->znacky_[static_cast<size_t>(slovo_)] &= ~bit;
  mriezka_->znackyVpredu_[static_cast<size_t>(slovo_)] &= ~bit;
  posledny_ = mriezka_->podlaCisla_[static_cast<size_t>(cislo)];
  return posledny_;
}

int64_t Tokolie::najvyssiaZnacka() {
  const uint64_t* znacky = mriezka_->znacky_.data();
  const uint64_t* vpredu = mriezka_->znackyVpredu_.data();
  while (slovo_ >= 0 && (znacky[slovo_] | vpredu[slovo_]) == 0) --slovo_;
  if (slovo_ < 0) return -1;
  return int64_t{slovo_} * 64 + 63 - std::countl_zero(znacky[slovo_] | vpredu[slovo_]);
}
