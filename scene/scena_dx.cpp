/*
 * Paints the game window from the state that Tscena's rules keep. Construction fills the picture
 * catalogue and installs the factory for the objects' drawers; after that kresli composes a frame
 * back to front: background, icons, objects, frame rate, status display, water line. It then
 * releases the canvas and shows the result. Canvas settings such as pen, fill and font carry over
 * from one call to the next, so each step sets those it depends on.
 */
#include "scene/scena_dx.h"

#include <QColor>
#include <QString>

#include "draw/vyroba_kreslica.h"
#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "platform/casovac.h"
#include "platform/nacitanie.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "scene/katalog_obrazkov.h"

namespace {

const QColor modra(0, 0, 255);
const QColor biela(255, 255, 255);
const QColor cervena(255, 0, 0);
const QColor zelena(0, 128, 0);
const QColor olivova(128, 128, 0);

// Character heights in pixels of the point sizes 7, 9, 10, 15 and 20 at 96 pixels per inch,
// so the layout is the same on every screen.
constexpr int pismo7 = 9;
constexpr int pismo9 = 12;
constexpr int pismo10 = 13;
constexpr int pismo15 = 20;
constexpr int pismo20 = 27;

// Length in pixels of a status bar: a full value gives 100.
int32_t dlzkaPruhu(int32_t hodnota, double plna) {
  // A double plna keeps the division from truncating: 500 of 2000 gives 25. Nothing is clamped, so
  // a value above plna gives a bar longer than its frame.
  return zaokruhli(hodnota / plna * 100.0);
}

}  // namespace

TscenaDX::TscenaDX(int32_t sirka_, int32_t vyska_, Tplocha* dxdraw_, TzoznamObrazkov* obrazky_,
                   Tvstup* vstup_)
    : Tscena(sirka_, vyska_), dxdraw(dxdraw_), obrazky(obrazky_) {
  (void)vstup_;  // the window reads the keyboard and hands each tick its keys
  hraBezi = false;
  zivoty = 3;
  obrazky->pripoj(dxdraw);
  dxdraw->nastavVelkost(sirka, vyska);
  skore = 0;
  for (const PolozkaKatalogu& p : katalogObrazkov) {
    Tobrazok& o = obrazky->pridaj();
    o.obraz = nacitajObrazok(p.subor);
    o.meno = QString::fromLatin1(p.meno);
    // White is the colour key, and only of the pictures the catalogue marks priehladny.
    if (p.priehladny) o.kluc = qRgb(255, 255, 255);
  }
  obrazky->obnov();
  // Captures this, so the factory must not outlive the scene; dxdraw is read anew for each drawer
  // made.
  vyrobaKreslica = [this](uint8_t druh, Tobjekt& objekt) {
    return vyrobKreslic(druh, objekt, *dxdraw);
  };
}

void TscenaDX::kresli() {
  if (!dxdraw->pripravena()) return;
  // Drawers reach the scene through the global scena, so it must be set before any of them runs.
  TaktivnaScena aktivna(*this);

  obrazky->najdi("pozadie").kresli(*dxdraw, 0, 0);

  // Icons under the objects: fish and the diver pass over them.
  if (hraBezi) {
    const Tobrazok& zivot = obrazky->najdi("zivot");
    // Three lives land at x 60, 75 and 90; with none left the loop draws nothing.
    for (int32_t i = 0; i < zivoty; ++i) zivot.kresli(*dxdraw, 60 + 15 * i, 59);
    if (hrac != nullptr) {
      obrazky->najdi("zbran_" + QString::number(hrac->zbran)).kresli(*dxdraw, 165, 25);
    }
  }

  // Newest first, so the rocks, the oldest objects, cover everything else. A copy of the list
  // walks with its own cursor and leaves the scene's untouched.
  Tzoznam zoznam = objekty;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) {
    // An object without a drawer is skipped.
    if (u->kreslic) u->kreslic->kresli();
  }

  Tplatno& platno = dxdraw->platno();
  if (ukazFPS) {
    platno.nastavPismo("Tahoma", pismo7);
    platno.nastavFarbuPisma(biela);
    platno.nastavVypln(modra);
    platno.nastavVyplnanie(true);
    platno.text(sirka - 50, 2, "FPS: " + QString::number(casovac != nullptr ? casovac->fps() : 0));
  }
  // kresliStav dereferences hrac without a check, so this condition has to stand before it.
  if (hraBezi && hrac != nullptr) kresliStav();

  platno.nastavPero(biela);
  platno.ciara(0, hladina, sirka, hladina);

  dxdraw->uvolniPlatno();
  dxdraw->ukaz();
}

void TscenaDX::kresliStav() {
  Tplatno& platno = dxdraw->platno();
  // The energy bar's outline turns red once the oxygen is used up.
  const QColor obrysEnergie = hrac->kyslik > 0 ? biela : cervena;
  const auto textNaModrej = [&](int x, int y, const QString& text) {
    platno.nastavPismo("Arial", pismo9);
    platno.nastavFarbuPisma(biela);
    platno.nastavVypln(modra);
    platno.nastavVyplnanie(true);
    platno.text(x, y, text);
  };
  const auto textPriehladny = [&](int x, int y, const QString& text, int pismo, QColor farba) {
    platno.nastavPismo("Arial", pismo);
    platno.nastavFarbuPisma(farba);
    platno.nastavVyplnanie(false);
    platno.text(x, y, text);
  };
  const auto pruh = [&](int l, int t, int r, int b, QColor vypln, QColor obrys) {
    platno.nastavVypln(vypln);
    platno.nastavVyplnanie(true);
    platno.nastavPero(obrys);
    platno.obdlznik(l, t, r, b);
  };

  pruh(59, 9, 161, 21, modra, obrysEnergie);
  textNaModrej(5, 8, "ENERGY:");
  // Drawn over the frame above, one pixel inside it. The colour changes just past a quarter: 500
  // is still red and ends at x 85, 501 is green.
  pruh(60, 10, 60 + dlzkaPruhu(hrac->energia, 2000), 20, hrac->energia > 500 ? zelena : cervena,
       obrysEnergie);
  pruh(59, 22, 161, 33, modra, biela);
  textNaModrej(5, 20, "KYSLIK:");
  textNaModrej(5, 56, "ZIVOTY:");
  pruh(60, 23, 60 + dlzkaPruhu(hrac->kyslik, 2000), 32, hrac->kyslik > 500 ? zelena : cervena,
       biela);
  textPriehladny(5, 33, "ZBRAN:", pismo9, biela);

  switch (hrac->zbran) {
    case 0:
      textPriehladny(60, 32, "RUKA", pismo9, biela);
      break;
    case 1:
      // Without fill the frame leaves the picture behind it visible. The bar is measured against
      // 400, so 200 ends at x 110, and the label goes last to stay readable over it.
      platno.nastavVyplnanie(false);
      platno.nastavPero(biela);
      platno.obdlznik(59, 34, 161, 47);
      pruh(60, 35, 60 + dlzkaPruhu(hrac->neviditelnost, 400), 46, olivova, biela);
      textPriehladny(60, 33, "NEVIDITELNOST", pismo9, biela);
      break;
    case 2:
      textPriehladny(60, 32, "HARPUNA", pismo9, biela);
      break;
    default:
      break;
  }

  textPriehladny(sirka - 110, 12, "LEVEL: " + QString::number(level), pismo15, biela);

  const QString skoreNapis = "SKORE";
  // sirkaTextu measures with the font now set, and textPriehladny sets its own only after x is
  // computed, so the font must be chosen beforehand. The score below needs the same at its larger
  // size.
  platno.nastavPismo("Arial", pismo10);
  textPriehladny(sirka / 2 - platno.sirkaTextu(skoreNapis) / 2, 0, skoreNapis, pismo10, biela);
  const QString body = QString::number(skore);
  platno.nastavPismo("Arial", pismo20);
  textPriehladny(sirka / 2 - platno.sirkaTextu(body) / 2, 20, body, pismo20, cervena);
}
