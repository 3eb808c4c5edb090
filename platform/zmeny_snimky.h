#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/popis_snimky.h"
#include "okno/zvacsenie.h"

// What of a frame must be painted anew when the back buffer still holds the frame before it,
// both laid over the same opaque base (the background picture). The frame is cut into square
// tiles: a tile's pixels follow from the base and the items reaching into it, in their order, so
// a tile reached by the same items as last time keeps its pixels. Any other tile is painted
// anew: the base restored, then each item reaching into it drawn there. An item that cannot be
// drawn in part (the painter says which) is drawn whole, so every tile it reaches is painted
// anew too, and so on; any other item is drawn only within the tiles painted anew. No Qt here.
class TzmenySnimky {
 public:
  // A tile's side in pixels. Against 8, 16 halves the cost of listing and comparing a game's
  // frame and of painting it, for a few more pixels painted around each moving thing.
  static constexpr int dlazdica = 16;

  // The frame of sirka x vyska pixels with the items prvky over the base, item i reaching no
  // pixel outside obrysy[i] (within the frame; empty when it paints nothing) and drawn whole
  // when vcelku[i] is not 0. With predoslaPlati false the back buffer holds nothing to keep, and
  // every tile is painted anew.
  void porovnaj(int sirka, int vyska, std::span<const popis::Prvok> prvky,
                std::span<const Tplocha2D> obrysy, std::span<const uint8_t> vcelku,
                bool predoslaPlati);

  // Item i of the last compared frame is to be drawn.
  bool kreslit(size_t i) const { return kreslit_[i] != 0; }
  // Every tile item i reaches is painted anew: it is drawn with nothing left out.
  bool celyNovy(size_t i) const;
  // The tiles painted anew, as rectangles in pixels within the frame, row by row of tiles,
  // left to right: the base goes there before the items are drawn.
  const std::vector<Tplocha2D>& oblasti() const { return oblasti_; }
  // The items of the last compared frame.
  const std::vector<popis::Prvok>& poslednePrvky() const { return predtym_.prvky; }

 private:
  // The items reaching into each tile, in their order: those of tile t are
  // polozky[zaciatky[t] .. zaciatky[t + 1]).
  struct Tdlazdice {
    std::vector<uint32_t> zaciatky;
    std::vector<uint32_t> polozky;
    std::vector<popis::Prvok> prvky;
  };

  bool rovnakaDlazdica(size_t t) const;

  int stlpce_ = 0;
  int riadky_ = 0;
  Tdlazdice teraz_;
  Tdlazdice predtym_;
  std::vector<Tplocha2D> rozsahy_;  // each item's tiles: columns x .. x + sirka - 1, rows alike
  static constexpr uint32_t ziadny = UINT32_MAX;
  std::vector<uint32_t> rovnaky_;  // per item: the equal item of the frame before, or ziadny
  std::vector<uint8_t> kreslit_;
  std::vector<uint8_t> nova_;  // per tile: painted anew
  std::vector<uint32_t> fronta_;
  std::vector<Tplocha2D> oblasti_;
};
