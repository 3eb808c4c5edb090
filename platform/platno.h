#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <vector>

class Tplocha;

// The canvas of the drawing surface, with the conventions the frame is laid out in:
// - rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1: a one-pixel outline in the
//   pen colour on that boundary, the inside in the fill colour when fill is on;
// - a line from (x1, y1) to (x2, y2) leaves out its end point;
// - text at (x, y) has the top-left corner of its character cells there; with fill on, the
//   cells are first filled with the fill colour, otherwise only the letters are painted.
// Settings stay as they were left until changed.
class Tplatno {
 public:
  explicit Tplatno(Tplocha& plocha);

  // A font by family name and character height in pixels (independent of the screen's DPI).
  void nastavPismo(const QString& meno, int vyskaPx);
  void nastavFarbuPisma(QColor farba) { farbaPisma_ = farba; }
  void nastavVypln(QColor farba) { vypln_ = farba; }
  void nastavVyplnanie(bool zapnute) { vyplnat_ = zapnute; }
  void nastavPero(QColor farba) { pero_ = farba; }

  void text(int x, int y, const QString& text);
  int sirkaTextu(const QString& text) const;
  // A rectangle no pixel of text(x, y, text) falls outside of, with room to spare.
  QRect obrysTextu(int x, int y, const QString& text) const;
  void obdlznik(int l, int t, int r, int b);
  void ciara(int x1, int y1, int x2, int y2);
  // A filled ellipse, fill and outline in the fill colour, in the box (l, t, r, b), right and
  // bottom exclusive; drawn filled whatever the fill switch says.
  void elipsa(int l, int t, int r, int b);

 private:
  // What laying out a text in a font gives, kept: the frame repeats the same few texts every
  // time, and laying them out again costs more than the rest of the frame.
  struct Miery {
    int sirka = 0;  // the advance width
    QRect obrys;    // obrysTextu at (0, 0)
    // The letters as laid out, baseline at 0: drawn as they are, the text is not shaped again.
    QList<QGlyphRun> pismena;
  };
  struct Pismo {
    QString meno;
    int vyskaPx = 0;
    QFont font;
    QFontMetrics metriky;
    mutable QHash<QString, Miery> texty;
  };
  const Miery& miery(const QString& text) const;

  Tplocha& plocha_;
  std::vector<Pismo> pisma_;  // every font used so far: a handful
  size_t pismo_ = 0;          // the one set, at first Qt's default font
  QColor farbaPisma_{Qt::black};
  QColor vypln_{Qt::white};
  bool vyplnat_ = true;
  QColor pero_{Qt::black};
};
