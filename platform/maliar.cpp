#include "platform/maliar.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "platform/chyba_obrazka.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"

namespace {

QColor farba(popis::Farba f) {
  return QColor(static_cast<QRgb>(f));
}

const Tobrazok& obrazok(const TzoznamObrazkov& obrazky, int32_t index) {
  if (index < 0 || index >= obrazky.pocet()) {
    throw TchybaObrazka("Image number " + std::to_string(index) + " not found");
  }
  return obrazky[index];
}

// One item each; the canvas keeps its settings between items, so each sets all it uses.
struct Maliar {
  const TzoznamObrazkov& obrazky;
  Tplocha& plocha;
  Tplatno& platno;

  void operator()(const popis::Obrazok& o) const {
    obrazok(obrazky, o.obrazok).kresli(plocha, o.x, o.y);
  }
  void operator()(const popis::ObrazokPriehladny& o) const {
    obrazok(obrazky, o.obrazok).kresliPriehladne(plocha, o.l, o.t, o.r, o.b, o.alfa);
  }
  void operator()(const popis::Obdlznik& o) const {
    platno.nastavVyplnanie(o.vyplnit);
    if (o.vyplnit) platno.nastavVypln(farba(o.vypln));
    platno.nastavPero(farba(o.obrys));
    platno.obdlznik(o.l, o.t, o.r, o.b);
  }
  void operator()(const popis::Ciara& c) const {
    platno.nastavPero(farba(c.farba));
    platno.ciara(c.x1, c.y, c.x2, c.y);
  }
  void operator()(const popis::Elipsa& e) const {
    platno.nastavVypln(farba(e.farba));
    platno.nastavPero(farba(e.farba));
    platno.elipsa(e.l, e.t, e.r, e.b);
  }
  void operator()(const popis::Text& t) const {
    const QString text = QString::fromStdString(t.text);
    platno.nastavPismo(QString::fromStdString(t.pismo), t.vyska);
    platno.nastavFarbuPisma(farba(t.farba));
    platno.nastavVyplnanie(t.vyplnit);
    if (t.vyplnit) platno.nastavVypln(farba(t.vypln));
    platno.text(xTextu(t, text, platno), t.y, text);
  }

  static int xTextu(const popis::Text& t, const QString& text, const Tplatno& platno) {
    if (t.zarovnanie == popis::Zarovnanie::naStred) return t.x - platno.sirkaTextu(text) / 2;
    return t.x;
  }
};

// Items whose pixels come out the same drawn in parts as whole: pictures at their own size,
// rectangles, lines and texts, each pixel of which is blended from the item and what lies
// beneath alone. A scaled picture is drawn whole, since its scaling is worked out over the part
// drawn, and so are the discs, written past the painter's clip.
bool vcelku(const popis::Prvok& prvok) {
  return std::holds_alternative<popis::ObrazokPriehladny>(prvok) ||
         std::holds_alternative<popis::Elipsa>(prvok);
}

// A rectangle no pixel of an item falls outside of, as the painter above draws it.
struct Obrys {
  const TzoznamObrazkov& obrazky;
  Tplatno& platno;

  static QRect zLtrb(int32_t l, int32_t t, int32_t r, int32_t b) {
    return r > l && b > t ? QRect(l, t, r - l, b - t) : QRect();
  }

  QRect operator()(const popis::Obrazok& o) const {
    const QImage& obraz = obrazok(obrazky, o.obrazok).kresleny();
    return QRect(o.x, o.y, obraz.width(), obraz.height());
  }
  QRect operator()(const popis::ObrazokPriehladny& o) const {
    obrazok(obrazky, o.obrazok);  // a picture the list lacks throws here, as in painting
    // Scaled: a pixel to spare on each side for the rounding of the scaling.
    return zLtrb(o.l, o.t, o.r, o.b).adjusted(-1, -1, 1, 1);
  }
  QRect operator()(const popis::Obdlznik& o) const { return zLtrb(o.l, o.t, o.r, o.b); }
  QRect operator()(const popis::Ciara& c) const {
    if (c.x1 == c.x2) return QRect();
    return QRect(std::min(c.x1, c.x2), c.y, std::max(c.x1, c.x2) - std::min(c.x1, c.x2) + 1, 1);
  }
  QRect operator()(const popis::Elipsa& e) const { return zLtrb(e.l, e.t, e.r, e.b); }
  QRect operator()(const popis::Text& t) const {
    const QString text = QString::fromStdString(t.text);
    platno.nastavPismo(QString::fromStdString(t.pismo), t.vyska);
    return platno.obrysTextu(Maliar::xTextu(t, text, platno), t.y, text);
  }
};

}  // namespace

void namaluj(const TpopisSnimky& snimka, const TzoznamObrazkov& obrazky, Tplocha& plocha) {
  const Maliar maliar{obrazky, plocha, plocha.platno()};
  for (const popis::Prvok& prvok : snimka.prvky) std::visit(maliar, prvok);
}

const std::vector<Tplocha2D>& Tmaliar::namaluj(const TpopisSnimky& snimka,
                                               const TzoznamObrazkov& obrazky, Tplocha& plocha) {
  const bool predoslyPlati = podkladPlati_;
  podkladPlati_ = false;  // until this frame is painted
  QImage& buffer = plocha.zadnyBuffer();
  const QRect ram = buffer.rect();

  // The base: the first item, an opaque picture covering the whole back buffer, copied as is.
  const auto* podklad =
      snimka.prvky.empty() ? nullptr : std::get_if<popis::Obrazok>(&snimka.prvky.front());
  const QImage* obrazPodkladu = nullptr;
  if (podklad != nullptr) {
    const QImage& o = obrazok(obrazky, podklad->obrazok).kresleny();
    if (o.format() == QImage::Format_RGB32 && buffer.format() == QImage::Format_RGB32 &&
        QRect(podklad->x, podklad->y, o.width(), o.height()).contains(ram)) {
      obrazPodkladu = &o;
    }
  }
  if (obrazPodkladu == nullptr) {
    ::namaluj(snimka, obrazky, plocha);
    cela_.assign(1, Tplocha2D{0, 0, ram.width(), ram.height()});
    return cela_;
  }

  bool rovnakeObrazky = static_cast<int>(klucObrazkov_.size()) == obrazky.pocet();
  klucObrazkov_.resize(static_cast<size_t>(obrazky.pocet()));
  for (int i = 0; i < obrazky.pocet(); ++i) {
    const qint64 kluc = obrazky[i].kresleny().cacheKey();
    rovnakeObrazky = rovnakeObrazky && klucObrazkov_[static_cast<size_t>(i)] == kluc;
    klucObrazkov_[static_cast<size_t>(i)] = kluc;
  }
  const bool ponechat =
      predoslyPlati && rovnakeObrazky && *podklad == podklad_ && buffer.cacheKey() == klucBuffra_;

  const std::span<const popis::Prvok> prvky = std::span(snimka.prvky).subspan(1);
  const Obrys obrys{obrazky, plocha.platno()};
  // Most items are the same as the one at their place last frame, the texts among them, whose
  // outline is dearest to find: theirs is kept.
  const std::vector<popis::Prvok>& predosle = zmeny_.poslednePrvky();
  const size_t rovnakoMiest = ponechat && obrysy_.size() == predosle.size()
                                  ? std::min(predosle.size(), prvky.size())
                                  : 0;
  obrysy_.resize(prvky.size());
  vcelku_.resize(prvky.size());
  for (size_t i = 0; i < prvky.size(); ++i) {
    if (i < rovnakoMiest && prvky[i] == predosle[i]) continue;
    const QRect r = std::visit(obrys, prvky[i]) & ram;
    obrysy_[i] = r.isEmpty() ? Tplocha2D{} : Tplocha2D{r.x(), r.y(), r.width(), r.height()};
    vcelku_[i] = vcelku(prvky[i]) ? 1 : 0;
  }
  zmeny_.porovnaj(ram.width(), ram.height(), prvky, obrysy_, vcelku_, ponechat);

  // Both are 32-bit opaque pixels: copying them is what drawing the picture does.
  const qsizetype riadokBuffra = buffer.bytesPerLine();
  uchar* ciel = buffer.bits();
  for (const Tplocha2D& r : zmeny_.oblasti()) {
    for (int y = r.y; y < r.y + r.vyska; ++y) {
      std::memcpy(ciel + y * riadokBuffra + r.x * 4,
                  obrazPodkladu->constScanLine(y - podklad->y) + (r.x - podklad->x) * 4,
                  static_cast<size_t>(r.sirka) * 4);
    }
  }
  const Maliar maliar{obrazky, plocha, plocha.platno()};
  for (size_t i = 0; i < prvky.size(); ++i) {
    if (!zmeny_.kreslit(i)) continue;
    if (vcelku_[i] != 0 || zmeny_.celyNovy(i)) {
      std::visit(maliar, prvky[i]);
      continue;
    }
    // Only where the tiles are painted anew: the rest of it is on the back buffer already. The
    // runs of tiles it reaches, those one above the other joined, each drawn through as a clip.
    const QRect o(obrysy_[i].x, obrysy_[i].y, obrysy_[i].sirka, obrysy_[i].vyska);
    casti_.clear();
    for (const Tplocha2D& r : zmeny_.oblasti()) {
      const QRect cast = QRect(r.x, r.y, r.sirka, r.vyska) & o;
      if (cast.isEmpty()) continue;
      const auto nad = std::find_if(casti_.begin(), casti_.end(), [&cast](const QRect& c) {
        return c.left() == cast.left() && c.width() == cast.width() && c.bottom() + 1 == cast.top();
      });
      if (nad != casti_.end()) {
        nad->setBottom(cast.bottom());
      } else {
        casti_.push_back(cast);
      }
    }
    QPainter& p = plocha.painter();
    for (const QRect& cast : casti_) {
      p.setClipRect(cast);
      std::visit(maliar, prvky[i]);
    }
    p.setClipping(false);
  }

  podklad_ = *podklad;
  podkladPlati_ = true;
  klucBuffra_ = buffer.cacheKey();
  return zmeny_.oblasti();
}
