#include "scene/mriezka.h"

#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "objects/objekt.h"
#include "scene/zoznam.h"

Tmriezka::Tmriezka(int32_t sirka, int32_t vyska)
    : sirka_(sirka),
      vyska_(vyska),
      stlpce_(std::max(1, (sirka + sirkaBunky - 1) / sirkaBunky)),
      vsade_(0) {
  int32_t riadkov = 0;
  for (int32_t v = 0; v < vrstiev; ++v) {
    vrstvy_[v].riadky = std::max(1, (vyska + vyskaRiadku(v) - 1) / vyskaRiadku(v));
    vrstvy_[v].prvy = riadkov;
    riadkov += vrstvy_[v].riadky;
  }
  vsade_ = riadkov * stlpce_;
  rady_.resize(static_cast<size_t>(riadkov));
  for (size_t i = 0; i < rady_.size(); ++i) {
    Triadok& r = rady_[i];
    const size_t miesto =
        vrstva(static_cast<int32_t>(i) * stlpce_) == skaly ? miestoPreSkaly : miestoVRiadku;
    r.preKazdePole([&](auto& pole) { pole.resize(miesto + presah, 0); });
    r.zaciatok.assign(static_cast<size_t>(stlpce_) + 1, 0);
  }
  vsetkym_.reserve(miestoVRiadku);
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

namespace {

// Whole cells from 0 to posledna: the cell of a coordinate never decreases as the coordinate
// grows. Clamped first, so that truncating is rounding down (and not a number gives 0).
inline int32_t vBunkach(double v, double posledna) {
  // max(0, NaN) is 0: the comparison fails and gives the first.
  return static_cast<int32_t>(std::max(0.0, std::min(v, posledna)));
}

}  // namespace

// Positions off the playfield belong to the border cells, which is all a query needs.
int32_t Tmriezka::stlpec(double x) const {
  return vBunkach(x * (1.0 / sirkaBunky), stlpce_ - 1.0);
}

int32_t Tmriezka::riadok(int32_t vrstva, double y) const {
  return vBunkach(y * (1.0 / vyskaRiadku(vrstva)), vrstvy_[vrstva].riadky - 1.0);
}

int32_t Tmriezka::bunkaPre(const Tuzol* uzol) const {
  if (uzol->druh == druh::lod) return vsade_;
  const Tobjekt& o = *uzol->objekt;
  if (!dovera(o.x, o.y)) return vsade_;
  const int32_t v = vrstvaDruhu(uzol->druh);
  return (vrstvy_[v].prvy + riadok(v, o.y)) * stlpce_ + stlpec(o.x);
}

void Tmriezka::zapamatajPolomer(int32_t bunka, int32_t polomer) {
  if (bunka == vsade_) return;
  int32_t& najvacsi = vrstva(bunka) == skaly ? najvacsiPolomerSkaly_ : najvacsiPolomer_;
  najvacsi = std::max(najvacsi, std::abs(polomer));
  if (vrstva(bunka) == ryby) {
    najvacsiPolomerRyby_ = std::max(najvacsiPolomerRyby_, std::abs(polomer));
  }
}

void Tmriezka::preradOd(const Triadok& r, size_t od) {
  for (size_t i = od; i < r.pocet(); ++i) {
    podlaCisla_[static_cast<size_t>(r.cislo[i])]->miesto = static_cast<uint32_t>(i);
  }
}

void Tmriezka::preradVsetkymOd(size_t od) {
  for (size_t i = od; i < vsetkym_.size(); ++i) {
    podlaCisla_[vsetkym_[i].cislo]->miesto = static_cast<uint32_t>(i);
  }
}

void Tmriezka::vloz(Tuzol* uzol, int32_t bunka) {
  const Tobjekt& o = *uzol->objekt;
  uzol->bunka = bunka;
  if (bunka != vsade_ && vrstva(bunka) == skaly) ++zmenySkal_;
  if (bunka == vsade_) {
    uzol->miesto = static_cast<uint32_t>(vsetkym_.size());
    vsetkym_.push_back({uzol->cislo, bityDruhu(uzol)});
    return;
  }
  Triadok& r = riadokBunky(bunka);
  const size_t s = static_cast<size_t>(bunka % stlpce_);
  const size_t n = r.pocet();
  if (n + 1 + presah > r.x.size()) {
    const size_t miesto = 2 * r.x.size();
    r.preKazdePole([&](auto& pole) { pole.resize(miesto, 0); });
  }
  // Last in its cell: the entries of the cells to its right move up by one.
  const size_t i = r.zaciatok[s + 1];
  r.preKazdePole([&](auto& pole) {
    std::copy_backward(pole.begin() + i, pole.begin() + n, pole.begin() + n + 1);
  });
  r.x[i] = static_cast<float>(o.x);
  r.y[i] = static_cast<float>(o.y);
  r.cislo[i] = static_cast<int32_t>(uzol->cislo);
  r.druh[i] = bityDruhu(uzol);
  for (size_t t = s + 1; t < r.zaciatok.size(); ++t) ++r.zaciatok[t];
  uzol->miesto = static_cast<uint32_t>(i);
  preradOd(r, i + 1);
  zapamatajPolomer(bunka, o.polomer);
}

void Tmriezka::vyber(Tuzol* uzol) {
  const size_t i = uzol->miesto;
  if (uzol->bunka == vsade_) {
    vsetkym_.erase(vsetkym_.begin() + static_cast<ptrdiff_t>(i));
    preradVsetkymOd(i);
    uzol->bunka = -1;
    return;
  }
  if (vrstva(uzol->bunka) == skaly) ++zmenySkal_;
  Triadok& r = riadokBunky(uzol->bunka);
  const size_t s = static_cast<size_t>(uzol->bunka % stlpce_);
  const size_t n = r.pocet();
  r.preKazdePole(
      [&](auto& pole) { std::copy(pole.begin() + i + 1, pole.begin() + n, pole.begin() + i); });
  r.cislo[n - 1] = 0;  // a run read past its end finds numbers in range
  for (size_t t = s + 1; t < r.zaciatok.size(); ++t) --r.zaciatok[t];
  preradOd(r, i);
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
    if (u->bunka == vsade_) {
      vsetkym_[u->miesto].cislo = u->cislo;
    } else if (u->bunka >= 0) {
      riadokBunky(u->bunka).cislo[u->miesto] = static_cast<int32_t>(u->cislo);
    }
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

void Tmriezka::presunVedla(Tuzol* uzol, int32_t bunka) {
  Triadok& r = riadokBunky(uzol->bunka);
  const auto s = static_cast<size_t>(uzol->bunka % stlpce_);
  // The border of the two cells moves by one place, over the slot at it, which the entry takes.
  const size_t hranica = bunka > uzol->bunka ? --r.zaciatok[s + 1] : r.zaciatok[s]++;
  const size_t i = uzol->miesto;
  r.preKazdePole([&](auto& pole) { std::swap(pole[i], pole[hranica]); });
  podlaCisla_[static_cast<size_t>(r.cislo[i])]->miesto = static_cast<uint32_t>(i);
  uzol->miesto = static_cast<uint32_t>(hranica);
  uzol->bunka = bunka;
}

void Tmriezka::obnov(Tuzol* uzol) {
  const int32_t bunka = bunkaPre(uzol);
  if (bunka != uzol->bunka) {
    // Most moves are to the next cell of the same row: no shifting of the row then.
    const bool vedla = bunka != vsade_ && uzol->bunka != vsade_ &&
                       bunka / stlpce_ == uzol->bunka / stlpce_ &&
                       (bunka == uzol->bunka + 1 || bunka == uzol->bunka - 1);
    if (!vedla) {
      vyber(uzol);
      vloz(uzol, bunka);
      return;
    }
    presunVedla(uzol, bunka);
  }
  if (bunka == vsade_) {
    vsetkym_[uzol->miesto].druh = bityDruhu(uzol);
    return;
  }
  if (vrstva(bunka) == skaly) ++zmenySkal_;
  const Tobjekt& o = *uzol->objekt;
  Triadok& r = riadokBunky(bunka);
  r.x[uzol->miesto] = static_cast<float>(o.x);
  r.y[uzol->miesto] = static_cast<float>(o.y);
  r.druh[uzol->miesto] = bityDruhu(uzol);
  zapamatajPolomer(bunka, o.polomer);
}

const TskalyPodlaUhla* Tmriezka::skalyOkolo(double x, double y) {
  // Every fish looks at the same diver from a line that ends within a pixel of him: one view of
  // the rocks serves them all, with the difference of the ends in its margin.
  const auto blizko = [&](double sx, double sy) {
    return (x - sx) * (x - sx) + (y - sy) * (y - sy) <= rozdielKoncov * rozdielKoncov;
  };
  if (postavenePri_ == zmenySkal_ && blizko(skalyPodlaUhla_.stredX(), skalyPodlaUhla_.stredY())) {
    return &skalyPodlaUhla_;
  }
  // Building it costs what a few lines through the cells do: only once enough lines in a row
  // end at the same point.
  if (blizko(koniecRady_[0], koniecRady_[1])) {
    ++rada_;
  } else {
    koniecRady_[0] = x;
    koniecRady_[1] = y;
    rada_ = 1;
  }
  if (rada_ < radaNaPohlad) return nullptr;
  rada_ = 0;
  skalyNaStavbu_.clear();
  const Tvrstva& v = vrstvy_[skaly];
  for (int32_t riadok = v.prvy; riadok < v.prvy + v.riadky; ++riadok) {
    const Triadok& r = rady_[static_cast<size_t>(riadok)];
    for (size_t i = 0; i < r.pocet(); ++i) {
      const auto cislo = static_cast<uint32_t>(r.cislo[i]);
      const Tobjekt& o = *podlaCisla_[cislo]->objekt;
      skalyNaStavbu_.push_back({o.x, o.y, o.polomer, cislo});
    }
  }
  // A rock hides one end from the other when its centre is within its radius of the segment;
  // rounding adds less than half a pixel.
  skalyPodlaUhla_.postav(x, y, skalyNaStavbu_, 2.0 + rozdielKoncov);
  postavenePri_ = zmenySkal_;
  return &skalyPodlaUhla_;
}

void Tmriezka::obnovVsetky(const Tuzol* hlava) {
  rada_ = 0;  // the lines of sight counted anew each tick: a view pays off only for many fish
  for (Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi) obnov(u);
}

bool Tmriezka::sedi(const Tuzol* hlava) const {
  uint32_t n = 0;
  for (const Tuzol* u = hlava->dalsi; u != nullptr; u = u->dalsi, ++n) {
    if (u->bunka != bunkaPre(u)) return false;
    if (u->bunka == vsade_) {
      if (u->miesto >= vsetkym_.size()) return false;
      const Tzaznam& z = vsetkym_[u->miesto];
      if (z.cislo != u->cislo || z.druh != bityDruhu(u)) return false;
    } else {
      const Triadok& r = riadokBunky(u->bunka);
      const size_t s = static_cast<size_t>(u->bunka % stlpce_);
      const size_t i = u->miesto;
      if (i < r.zaciatok[s] || i >= r.zaciatok[s + 1]) return false;
      if (r.cislo[i] != static_cast<int32_t>(u->cislo) || r.druh[i] != bityDruhu(u)) return false;
      if (r.x[i] != static_cast<float>(u->objekt->x) ||
          r.y[i] != static_cast<float>(u->objekt->y)) {
        return false;
      }
    }
    if (u->cislo >= dalsieCislo_ || podlaCisla_[u->cislo] != u) return false;
    if (u->dalsi != nullptr && u->dalsi->cislo >= u->cislo) return false;
    const int32_t p = std::abs(u->objekt->polomer);
    if (u->bunka != vsade_ && vrstva(u->bunka) == skaly && p > najvacsiPolomerSkaly_) return false;
    if (u->bunka != vsade_ && vrstva(u->bunka) != skaly && p > najvacsiPolomer_) return false;
    if (u->bunka != vsade_ && vrstva(u->bunka) == ryby && p > najvacsiPolomerRyby_) return false;
  }
  size_t vRiadkoch = vsetkym_.size();
  for (const Triadok& r : rady_) vRiadkoch += r.pocet();
  return n == pocet_ && vRiadkoch == pocet_;
}

namespace {

// Marks the number cislo when blizko, it is below pod and of a wanted kind. Without branches:
// the test of an entry near the border of the reach is a coin toss.
inline void navrhni(uint64_t* znacky, uint32_t cislo, uint32_t druh, bool blizko, uint32_t pod,
                    uint32_t ktore) {
  const uint64_t ano = uint64_t{blizko} & uint64_t{cislo < pod} & uint64_t{(ktore & druh) != 0};
  znacky[cislo / 64] |= ano << (cislo % 64);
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
  oznacit_ = true;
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
  if (mriezka_ != nullptr && !oznacit_) oznacNaCeste(mriezka_->dalsieCislo_);
}

void Tokolie::hladajAjVpredu(int32_t dosah, uint32_t ktore, bool vpravo) {
  dosahVpredu_ = dosah;
  druhyVpredu_ = ktore;
  vpravo_ = vpravo;
  if (mriezka_ == nullptr) return;
  if (posledny_ != nullptr) {
    // Asked on the way: what is still ahead of the walk, all of it now.
    vpredoOd_ = 0;
    oznacVpredu(0, posledny_->cislo);
    return;
  }
  // Last time the walker had met enough of those ahead by this number: the ones below it are
  // looked up only if the walk comes to them (dalsi).
  const uint32_t pod = mriezka_->dalsieCislo_;
  vpredoOd_ = uzolJa_ != nullptr && uzolJa_->prahVpredu < pod ? uzolJa_->prahVpredu : 0;
  if (!oznacit_) oznacVpredu(vpredoOd_, pod);
}

void Tokolie::oznacVpredu(uint32_t od, uint32_t pod, Tmriezka::Tbehy* behy) {
  dalsia_ = -2;
  if (dosahVpredu_ < 0) return;
  Tmriezka& m = *mriezka_;
  uint64_t* znacky = m.znackyVpredu_.data();
  Tmriezka::Tbehy vlastne(x_, y_, pod);
  Tmriezka::Tbehy& b = behy != nullptr ? *behy : vlastne;
  for (int32_t v = 0; v < Tmriezka::vrstiev; ++v) {
    if ((druhyVpredu_ & Tmriezka::druhyVrstvy(v)) == 0) continue;
    m.oznacKruh(b, znacky, v,
                {dosahVpredu_, druhyVpredu_ & Tmriezka::druhyVrstvy(v), vpravo_ ? 1 : -1, od});
  }
  for (const Tmriezka::Tzaznam& z : m.vsetkym_) {
    navrhni(znacky, z.cislo, z.druh, z.cislo >= od, pod, druhyVpredu_);
  }
  // With the caller's runs, the caller reads them and then unmarks ja.
  if (behy != nullptr) return;
  vlastne.precitaj();
  vynechajSeba();
}

void Tokolie::vynechajSeba() {
  dalsia_ = -2;
  if (uzolJa_ == nullptr) return;
  const uint32_t cislo = uzolJa_->cislo;
  const uint64_t bit = uint64_t{1} << (cislo % 64);
  mriezka_->znacky_[cislo / 64] &= ~bit;
  mriezka_->znackyVpredu_[cislo / 64] &= ~bit;
}

void Tokolie::nehladajVpredu() {
  dalsia_ = -2;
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

// Inlined into the loop over the rows, so that the query is set up once.
[[gnu::always_inline]] inline void Tmriezka::oznacBeh(uint64_t* znacky, const Triadok& r,
                                                      uint32_t zaciatok, uint32_t koniec, float x,
                                                      float y, float polomer2, float strana,
                                                      uint32_t od, uint32_t pod, uint32_t ktore) {
  // A side is a sign: u * strana >= 0 keeps the entries on that side, or all for 0.
#if defined(__x86_64__) && defined(__SSE2__)
  const __m128 jaX = _mm_set1_ps(x);
  const __m128 jaY = _mm_set1_ps(y);
  const __m128 hranica = _mm_set1_ps(polomer2);
  const __m128 smer = _mm_set1_ps(strana);
  const __m128i nad = _mm_set1_epi32(static_cast<int32_t>(od) - 1);
  const __m128i pred = _mm_set1_epi32(static_cast<int32_t>(pod));
  const __m128i druhy = _mm_set1_epi32(static_cast<int32_t>(ktore));
  const __m128i kon = _mm_set1_epi32(static_cast<int32_t>(koniec));
  const __m128i nula = _mm_setzero_si128();
  __m128i index =
      _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(zaciatok)), _mm_setr_epi32(0, 1, 2, 3));
  for (uint32_t i = zaciatok; i < koniec; i += 4) {
    const __m128 u = _mm_sub_ps(_mm_loadu_ps(&r.x[i]), jaX);
    const __m128 v = _mm_sub_ps(_mm_loadu_ps(&r.y[i]), jaY);
    const __m128 blizko =
        _mm_and_ps(_mm_cmplt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v)), hranica),
                   _mm_cmpge_ps(_mm_mul_ps(u, smer), _mm_setzero_ps()));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&r.cislo[i]));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&r.druh[i]));
    __m128i ano = _mm_and_si128(_mm_cmpgt_epi32(c, nad), _mm_cmplt_epi32(c, pred));
    ano = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(d, druhy), nula), ano);
    ano = _mm_and_si128(ano, _mm_cmplt_epi32(index, kon));  // past the run: another cell's
    const int bity = _mm_movemask_ps(_mm_and_ps(blizko, _mm_castsi128_ps(ano)));
    const auto oznac = [&](uint32_t j) {
      const auto cislo = static_cast<uint32_t>(r.cislo[i + j]);
      znacky[cislo / 64] |= static_cast<uint64_t>((bity >> j) & 1) << (cislo % 64);
    };
    oznac(0);
    oznac(1);
    oznac(2);
    oznac(3);
    index = _mm_add_epi32(index, _mm_set1_epi32(4));
  }
#else
  for (uint32_t i = zaciatok; i < koniec; ++i) {
    const float u = r.x[i] - x;
    const float v = r.y[i] - y;
    const auto cislo = static_cast<uint32_t>(r.cislo[i]);
    navrhni(znacky, cislo, r.druh[i],
            (u * u + v * v < polomer2) & (u * strana >= 0) & (cislo >= od), pod, ktore);
  }
#endif
}

void Tmriezka::oznacKruh(Tbehy& behy, uint64_t* znacky, int32_t vrstva, TkruhHladania kruh) const {
  if (kruh.dosah < 0) return;
  const double x = behy.x_;
  const double y = behy.y_;
  // The sum the rules round: at most dosah squared after rounding means below dosah squared
  // and a half, below r squared. The rows keep floats, off by less than a hundredth of a pixel
  // this near: the test of an entry takes a quarter pixel more.
  const double r = kruh.dosah + 0.75;
  const double r2 = r * r;
  const float polomer2 = static_cast<float>((r + 0.25) * (r + 0.25));
  const double k = vyskaRiadku(vrstva);
  const int32_t riadky = vrstvy_[vrstva].riadky;
  const Triadok* rady = rady_.data() + vrstvy_[vrstva].prvy;
  const int32_t r0 = riadok(vrstva, y - r);
  const int32_t r1 = riadok(vrstva, y + r);
  for (int32_t riadok = r0; riadok <= r1; ++riadok) {
    // Only the cells of this row that the circle can cross: dy is the nearest the row comes to
    // y (a border row also holds what lies beyond the playfield).
    const double hore = riadok == 0 ? y : std::max(y, riadok * k);
    const double dole = riadok == riadky - 1 ? y : std::min(y, (riadok + 1) * k);
    const double dy = std::max(hore - y, y - dole);
    const double polsirka = std::sqrt(std::max(0.0, r2 - dy * dy)) + 1.0;
    const int32_t c0 = stlpec(kruh.strana > 0 ? x : x - polsirka);
    const int32_t c1 = stlpec(kruh.strana < 0 ? x : x + polsirka);
    const Triadok& rad = rady[riadok];
    if (behy.n_ == Tbehy::miesto) behy.precitaj();
    behy.behy_[behy.n_++] = {&rad,
                             rad.zaciatok[static_cast<size_t>(c0)],
                             rad.zaciatok[static_cast<size_t>(c1) + 1],
                             znacky,
                             polomer2,
                             static_cast<float>(kruh.strana),
                             kruh.od,
                             kruh.ktore};
  }
}

void Tmriezka::Tbehy::precitaj() {
  const auto x = static_cast<float>(x_);
  const auto y = static_cast<float>(y_);
  for (int32_t i = 0; i < n_; ++i) {
    const Tbeh& b = behy_[i];
    oznacBeh(b.znacky, *b.rad, b.od, b.po, x, y, b.polomer2, b.strana, b.odCisla, pod_, b.ktore);
  }
  n_ = 0;
}

void Tokolie::oznac(uint32_t pod) {
  dalsia_ = -2;
  Tmriezka& m = *mriezka_;
  slovo_ = static_cast<int32_t>((pod + 63) / 64) - 1;
  uint64_t* znacky = m.znacky_.data();
  const uint32_t skaly = druhy(druh::prekazka);
  const uint32_t ryby = druhy_ & Tmriezka::druhyRyb;
  const uint32_t ostatne = druhy_ & ~Tmriezka::druhyRyb & ~skaly;
  Tmriezka::Tbehy behy(x_, y_, pod);
  if (ryby != 0) m.oznacKruh(behy, znacky, Tmriezka::ryby, {dosah_, ryby});
  if (ostatne != 0) m.oznacKruh(behy, znacky, Tmriezka::ostatne, {dosah_, ostatne});
  if ((druhy_ & skaly) != 0) m.oznacKruh(behy, znacky, Tmriezka::skaly, {dosahSkal_, skaly});
  for (const Tmriezka::Tzaznam& z : m.vsetkym_) navrhni(znacky, z.cislo, z.druh, true, pod, druhy_);
  oznacVpredu(vpredoOd_, pod, &behy);
  behy.precitaj();
  if (naCeste_) oznacNaCeste(pod);
  vynechajSeba();
}

void Tokolie::oznacNaCeste(uint32_t pod) {
  Tmriezka& m = *mriezka_;
  const double koniecX = x_ + cestaX_;
  const double koniecY = y_ + cestaY_;
  const TskalyPodlaUhla* pohlad =
      m.dovera(koniecX, koniecY) ? m.skalyOkolo(koniecX, koniecY) : nullptr;
  if (pohlad == nullptr) {
    oznacNaCestePoRiadkoch(pod);
    return;
  }
  uint64_t* znacky = m.znacky_.data();
  const uint32_t skaly = druhy(druh::prekazka);
  pohlad->preKazdu(
      x_, y_, [&](uint32_t cislo, bool moze) { navrhni(znacky, cislo, skaly, moze, pod, skaly); });
}

void Tokolie::oznacNaCestePoRiadkoch(uint32_t pod) {
  Tmriezka& m = *mriezka_;
  uint64_t* znacky = m.znacky_.data();
  const uint32_t skaly = druhy(druh::prekazka);
  const double ax = x_;
  const double ay = y_;
  const double dx = cestaX_;
  const double dy = cestaY_;
  const double dlzka2 = dx * dx + dy * dy;
  // A rock that hides one end has its centre within its radius of a point of the segment
  // (rounding adds less than half a pixel, the rows' floats far less): within this margin of
  // the segment.
  const double okraj = m.najvacsiPolomerSkaly_ + 2.0;
  const auto mozeZakryvat = [&](const Tmriezka::Triadok& r, size_t i) {
    const double ux = r.x[i] - ax;
    const double uy = r.y[i] - ay;
    const double t = dlzka2 > 0 ? std::clamp((ux * dx + uy * dy) / dlzka2, 0.0, 1.0) : 0.0;
    const double ex = ux - t * dx;
    const double ey = uy - t * dy;
    const double p =
        std::abs(m.podlaCisla_[static_cast<size_t>(r.cislo[i])]->objekt->polomer) + 2.0;
    return !(ex * ex + ey * ey >= p * p);  // also true for what is not a number
  };
  const Tmriezka::Tvrstva& vrstva = m.vrstvy_[Tmriezka::skaly];
  const Tmriezka::Triadok* rady = m.rady_.data() + vrstva.prvy;
  if (!m.dovera(ax + dx, ay + dy)) {
    // The far end is where the grid does not look: every rock.
    for (int32_t riadok = 0; riadok < vrstva.riadky; ++riadok) {
      const Tmriezka::Triadok& r = rady[riadok];
      for (size_t i = 0; i < r.pocet(); ++i) {
        navrhni(znacky, static_cast<uint32_t>(r.cislo[i]), r.druh[i], true, pod, skaly);
      }
    }
    return;
  }
  const double k = Tmriezka::vyskaBunkySkal;
  const int32_t r0 = m.riadok(Tmriezka::skaly, std::min(ay, ay + dy) - okraj);
  const int32_t r1 = m.riadok(Tmriezka::skaly, std::max(ay, ay + dy) + okraj);
  for (int32_t riadok = r0; riadok <= r1; ++riadok) {
    // The part of the segment within the margin of this row (a border row also holds what lies
    // beyond the playfield), then the cells within the margin of that part.
    double hore = riadok == 0 ? -okraj - Tmriezka::okraj : riadok * k - okraj;
    double dole =
        riadok == vrstva.riadky - 1 ? m.vyska_ + Tmriezka::okraj + okraj : (riadok + 1) * k + okraj;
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
    const Tmriezka::Triadok& r = rady[riadok];
    for (size_t i = r.zaciatok[static_cast<size_t>(c0)];
         i < r.zaciatok[static_cast<size_t>(c1) + 1]; ++i) {
      navrhni(znacky, static_cast<uint32_t>(r.cislo[i]), r.druh[i], mozeZakryvat(r, i), pod, skaly);
    }
  }
}

void Tokolie::zmazZnacky() {
  dalsia_ = -2;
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
  if (mriezka_ == nullptr || oznacit_) return;
  zmazZnacky();
  oznac(posledny_ != nullptr ? posledny_->cislo : mriezka_->dalsieCislo_);
}

Tuzol* Tokolie::dalsi() {
  if (oznacit_) {
    oznacit_ = false;
    oznac(mriezka_->dalsieCislo_);
  }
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

  int64_t cislo = dalsia_;
  if (cislo == -2) {
    cislo = najvyssiaZnacka(slovo_);
  } else {
    slovo_ = cislo >= 0 ? static_cast<int32_t>(cislo / 64) : -1;  // where the search ended
  }
  // One test, rarely true: there is no number below 0.
  if (cislo < int64_t{vpredoOd_} && vpredoOd_ > 0) {
    // The walk has come to the numbers whose look ahead was put off: look now.
    const uint32_t od = vpredoOd_;
    vpredoOd_ = 0;
    slovo_ = std::max(slovo_, static_cast<int32_t>((od - 1) / 64));
    oznacVpredu(0, od);
    cislo = najvyssiaZnacka(slovo_);
  }
  if (cislo < 0) {
    // The walk went through without meeting enough ahead: look at all of them next time.
    if (uzolJa_ != nullptr && dosahVpredu_ >= 0) uzolJa_->prahVpredu = 0;
    uvolni();
    kurzor_ = nullptr;  // the end, also for any later call
    return nullptr;
  }
  const uint64_t bit = uint64_t{1} << (cislo % 64);
  uint64_t* znacky = mriezka_->znacky_.data();
  uint64_t* vpredu = mriezka_->znackyVpredu_.data();
  // Without a branch: whether the entry lies ahead is a coin toss.
  const bool prvyVpredu = (prvyVpredu_ == 0) & ((vpredu[slovo_] & bit) != 0);
  prvyVpredu_ = prvyVpredu ? static_cast<uint32_t>(cislo) : prvyVpredu_;
  znacky[slovo_] &= ~bit;
  vpredu[slovo_] &= ~bit;
  posledny_ = mriezka_->podlaCisla_[static_cast<size_t>(cislo)];
  int32_t slovo = slovo_;
  dalsia_ = najvyssiaZnacka(slovo);
  if (dalsia_ >= 0) __builtin_prefetch(mriezka_->podlaCisla_[static_cast<size_t>(dalsia_)]->objekt);
  return posledny_;
}

int64_t Tokolie::najvyssiaZnacka(int32_t& slovo) const {
  const uint64_t* znacky = mriezka_->znacky_.data();
  const uint64_t* vpredu = mriezka_->znackyVpredu_.data();
  while (slovo >= 0 && (znacky[slovo] | vpredu[slovo]) == 0) --slovo;
  if (slovo < 0) return -1;
  return int64_t{slovo} * 64 + 63 - std::countl_zero(znacky[slovo] | vpredu[slovo]);
}
