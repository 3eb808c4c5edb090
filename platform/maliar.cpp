#include "platform/maliar.h"

#include <QColor>
#include <QString>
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
    int x = t.x;
    if (t.zarovnanie == popis::Zarovnanie::naStred) x -= platno.sirkaTextu(text) / 2;
    platno.text(x, t.y, text);
  }
};

}  // namespace

void namaluj(const TpopisSnimky& snimka, const TzoznamObrazkov& obrazky, Tplocha& plocha) {
  const Maliar maliar{obrazky, plocha, plocha.platno()};
  for (const popis::Prvok& prvok : snimka.prvky) std::visit(maliar, prvok);
}
