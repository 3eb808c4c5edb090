#include "platform/zmeny_snimky.h"

#include <algorithm>

void TzmenySnimky::porovnaj(int sirka, int vyska, std::span<const popis::Prvok> prvky,
                            std::span<const Tplocha2D> obrysy, std::span<const uint8_t> vcelku,
                            bool predoslaPlati) {
  const int stlpce = (std::max(sirka, 0) + dlazdica - 1) / dlazdica;
  const int riadky = (std::max(vyska, 0) + dlazdica - 1) / dlazdica;
  predoslaPlati = predoslaPlati && stlpce == stlpce_ && riadky == riadky_;
  stlpce_ = stlpce;
  riadky_ = riadky;
  const size_t pocet = static_cast<size_t>(stlpce) * static_cast<size_t>(riadky);

  // Each item's tiles, then the items of each tile, counted first and then filled in order.
  rozsahy_.resize(prvky.size());
  teraz_.zaciatky.assign(pocet + 1, 0);
  for (size_t i = 0; i < prvky.size(); ++i) {
    const Tplocha2D& o = obrysy[i];
    Tplocha2D& r = rozsahy_[i];
    r = {};
    if (o.sirka <= 0 || o.vyska <= 0) continue;
    r.x = o.x / dlazdica;
    r.y = o.y / dlazdica;
    r.sirka = (o.x + o.sirka - 1) / dlazdica - r.x + 1;
    r.vyska = (o.y + o.vyska - 1) / dlazdica - r.y + 1;
    for (int ty = r.y; ty < r.y + r.vyska; ++ty) {
      for (int tx = r.x; tx < r.x + r.sirka; ++tx) ++teraz_.zaciatky[ty * stlpce + tx + 1];
    }
  }
  for (size_t t = 0; t < pocet; ++t) teraz_.zaciatky[t + 1] += teraz_.zaciatky[t];
  teraz_.polozky.resize(teraz_.zaciatky[pocet]);
  fronta_.assign(teraz_.zaciatky.begin(), teraz_.zaciatky.end() - 1);  // next free place per tile
  for (size_t i = 0; i < prvky.size(); ++i) {
    const Tplocha2D& r = rozsahy_[i];
    for (int ty = r.y; ty < r.y + r.vyska; ++ty) {
      for (int tx = r.x; tx < r.x + r.sirka; ++tx) {
        teraz_.polozky[fronta_[ty * stlpce + tx]++] = static_cast<uint32_t>(i);
      }
    }
  }
  teraz_.prvky.assign(prvky.begin(), prvky.end());

  // Each item's equal among the items before, looked for near where the last one found lay:
  // items keep their order from frame to frame, a few coming or going, and one whose equal is
  // not found near is taken as changed.
  constexpr std::ptrdiff_t okolie = 8;
  rovnaky_.assign(prvky.size(), ziadny);
  if (predoslaPlati) {
    const std::vector<popis::Prvok>& predtym = predtym_.prvky;
    const auto pocetPred = static_cast<std::ptrdiff_t>(predtym.size());
    std::ptrdiff_t posun = 0;  // where the equal of the last item found lay, against it
    for (size_t i = 0; i < prvky.size(); ++i) {
      const std::ptrdiff_t stred = static_cast<std::ptrdiff_t>(i) + posun;
      for (std::ptrdiff_t d = 0; d <= okolie; ++d) {
        const std::ptrdiff_t k = d % 2 == 0 ? stred + d / 2 : stred - (d + 1) / 2;
        if (k < 0 || k >= pocetPred || !(prvky[i] == predtym[static_cast<size_t>(k)])) continue;
        rovnaky_[i] = static_cast<uint32_t>(k);
        posun = k - static_cast<std::ptrdiff_t>(i);
        break;
      }
    }
  }

  // Tiles that differ, then every tile of an item drawn whole in one of them, until nothing is
  // added.
  nova_.assign(pocet, 0);
  kreslit_.assign(prvky.size(), 0);
  fronta_.clear();
  for (size_t t = 0; t < pocet; ++t) {
    if (!predoslaPlati || !rovnakaDlazdica(t)) {
      nova_[t] = 1;
      fronta_.push_back(static_cast<uint32_t>(t));
    }
  }
  while (!fronta_.empty()) {
    const uint32_t t = fronta_.back();
    fronta_.pop_back();
    for (uint32_t k = teraz_.zaciatky[t]; k < teraz_.zaciatky[t + 1]; ++k) {
      const uint32_t i = teraz_.polozky[k];
      if (kreslit_[i] != 0) continue;
      kreslit_[i] = 1;
      if (vcelku[i] == 0) continue;
      const Tplocha2D& r = rozsahy_[i];
      for (int ty = r.y; ty < r.y + r.vyska; ++ty) {
        for (int tx = r.x; tx < r.x + r.sirka; ++tx) {
          const int u = ty * stlpce + tx;
          if (nova_[u] == 0) {
            nova_[u] = 1;
            fronta_.push_back(static_cast<uint32_t>(u));
          }
        }
      }
    }
  }

  // Runs of new tiles along each row of tiles.
  oblasti_.clear();
  for (int ty = 0; ty < riadky; ++ty) {
    for (int tx = 0; tx < stlpce;) {
      if (nova_[ty * stlpce + tx] == 0) {
        ++tx;
        continue;
      }
      const int od = tx;
      while (tx < stlpce && nova_[ty * stlpce + tx] != 0) ++tx;
      const int x = od * dlazdica;
      const int y = ty * dlazdica;
      oblasti_.push_back(
          {x, y, std::min(tx * dlazdica, sirka) - x, std::min(y + dlazdica, vyska) - y});
    }
  }
  std::swap(teraz_, predtym_);
}

bool TzmenySnimky::celyNovy(size_t i) const {
  const Tplocha2D& r = rozsahy_[i];
  for (int ty = r.y; ty < r.y + r.vyska; ++ty) {
    for (int tx = r.x; tx < r.x + r.sirka; ++tx) {
      if (nova_[ty * stlpce_ + tx] == 0) return false;
    }
  }
  return true;
}

bool TzmenySnimky::rovnakaDlazdica(size_t t) const {
  const uint32_t od = teraz_.zaciatky[t];
  const uint32_t po = teraz_.zaciatky[t + 1];
  const uint32_t predOd = predtym_.zaciatky[t];
  if (po - od != predtym_.zaciatky[t + 1] - predOd) return false;
  for (uint32_t k = 0; k < po - od; ++k) {
    if (rovnaky_[teraz_.polozky[od + k]] != predtym_.polozky[predOd + k]) return false;
  }
  return true;
}
