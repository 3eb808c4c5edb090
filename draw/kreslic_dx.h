#pragma once

#include <cstdint>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"

class Tobjekt;

// A drawer of one object: it reads its object and adds what the object looks like to the frame's
// description. Pictures are known only by their sizes, passed in with the frame.
class TkreslicDX {
 public:
  TkreslicDX(const Tobjekt& objekt_, const RozmeryObrazkov& rozmery_, TpopisSnimky& snimka_)
      : objekt(objekt_), rozmery(rozmery_), snimka(snimka_) {}
  virtual ~TkreslicDX() = default;

  virtual void kresli() = 0;

  const Tobjekt& objekt;
  const RozmeryObrazkov& rozmery;
  TpopisSnimky& snimka;

 protected:
  // The picture centred on the object: top-left at (px - w div 2, py - h div 2).
  void kresliNaStred(int32_t obrazok);
  // The picture's index facing right or left, as the object faces.
  int32_t podlaSmeru(int32_t vpravo, int32_t vlavo) const;
};
