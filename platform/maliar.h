#pragma once

#include <QRect>
#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "draw/popis_snimky.h"
#include "platform/zmeny_snimky.h"
#include "okno/zvacsenie.h"

class Tplocha;
class TzoznamObrazkov;

// Paints a frame's description into the back buffer of plocha, item by item, with the pictures
// of obrazky (loaded in the catalogue's order, so an item's index is the picture's place in the
// list). Throws TchybaObrazka when an item names a picture the list does not have.
void namaluj(const TpopisSnimky& snimka, const TzoznamObrazkov& obrazky, Tplocha& plocha);

// The same frame by frame, painting anew only what differs from the frame before: when a frame
// lies over an opaque picture covering the whole back buffer, the same as last time, only the
// tiles whose items changed are painted (see TzmenySnimky); otherwise the whole frame is. The
// pixels come out the same as painting every frame whole.
class Tmaliar {
 public:
  // Paints snimka into the back buffer, its painter left open for the next frame (beginning one
  // costs about as much as a small frame). Returns the parts of the frame that were painted
  // anew, in pixels of the frame: everything else kept its pixels.
  const std::vector<Tplocha2D>& namaluj(const TpopisSnimky& snimka, const TzoznamObrazkov& obrazky,
                                        Tplocha& plocha);

 private:
  // The last frame's base, and what its tiles rest on: when the back buffer or a picture has
  // been altered since, nothing of the last frame is kept.
  popis::Obrazok podklad_;
  bool podkladPlati_ = false;
  qint64 klucBuffra_ = 0;
  std::vector<qint64> klucObrazkov_;

  TzmenySnimky zmeny_;
  std::vector<Tplocha2D> obrysy_;
  std::vector<uint8_t> vcelku_;  // per item: drawn whole, never in parts
  std::vector<QRect> casti_;     // the parts of an item drawn in parts
  std::vector<Tplocha2D> cela_;
};
