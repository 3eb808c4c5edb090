#pragma once

#include <QString>

#include "scene/kreslic.h"

class Tobjekt;
class Tplocha;

// A drawer of one object on the drawing surface. It only reads its object; pictures come from
// the scene's image list.
class TkreslicDX : public Tkreslic {
 public:
  TkreslicDX(Tobjekt& objekt_, Tplocha& dxdraw_) : objekt(objekt_), dxdraw(dxdraw_) {}

  Tobjekt& objekt;  // not owned: the object list frees object and drawer together
  Tplocha& dxdraw;  // not owned

 protected:
  // The picture of that name centred on the object: top-left at (px - w div 2, py - h div 2).
  void kresliNaStred(const QString& meno);
  // "r" facing right, "l" facing left.
  QString smer() const;
};
