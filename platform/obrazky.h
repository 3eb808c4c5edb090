#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class Tplocha;

// One named picture of the image list.
class Tobrazok {
 public:
  QString meno;
  QImage obraz;              // as loaded, opaque
  std::optional<QRgb> kluc;  // pixels of exactly this colour are never drawn

  int sirka() const { return obraz.width(); }
  int vyska() const { return obraz.height(); }

  // Builds the copy that is drawn: with a colour key, the key's pixels made fully transparent.
  void priprav();
  // The copy that is drawn (the picture as loaded until it is built).
  const QImage& kresleny() const { return pripraveny_.isNull() ? obraz : pripraveny_; }

  // Top-left corner at (x, y); clipped to the surface.
  void kresli(Tplocha& plocha, int x, int y) const;
  // Scaled into the rectangle (l, t, r, b), right and bottom exclusive, blended over what lies
  // beneath at opacity alfa of 255; key pixels left out.
  void kresliPriehladne(Tplocha& plocha, int l, int t, int r, int b, int alfa) const;

 private:
  QImage pripraveny_;
};

// The image list: pictures found by name, drawn onto the drawing surface it is attached to.
class TzoznamObrazkov {
 public:
  void pripoj(Tplocha* plocha) { plocha_ = plocha; }
  Tplocha* plocha() const { return plocha_; }

  // Adds a new item at the end and returns it.
  Tobrazok& pridaj();
  // Builds every item's drawing copy with its colour key.
  void obnov();

  // Throws TchybaObrazka "Image '<meno>' not found" when the list has no such picture.
  const Tobrazok& najdi(const QString& meno) const;
  int pocet() const { return static_cast<int>(polozky_.size()); }
  const Tobrazok& operator[](int i) const { return polozky_[static_cast<size_t>(i)]; }

 private:
  Tplocha* plocha_ = nullptr;
  std::vector<Tobrazok> polozky_;
};
