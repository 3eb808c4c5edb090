/*
 * Paints a scene back to front onto a canvas: background and icons, the objects, then texts,
 * status bars and the surface line. kresliScenu makes a Kreslenie for one frame, walks the scene's
 * list and hands each entry to objekt, which picks a picture by kind, direction and state.
 * Pictures are asked for by names put together at run time, so the strings here must match
 * katalogObrazkov. The order of the calls decides what covers what.
 */
#include "web/snimka_sceny.h"

#include <string>
#include <string_view>

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/objekt.h"
#include "scene/scena.h"

namespace {

constexpr uint32_t modra = rgb(0, 0, 255);
constexpr uint32_t biela = rgb(255, 255, 255);
constexpr uint32_t cervena = rgb(255, 0, 0);
constexpr uint32_t zelena = rgb(0, 128, 0);
constexpr uint32_t olivova = rgb(128, 128, 0);

// Character heights in pixels, as on the desktop.
constexpr int pismo7 = 9;
constexpr int pismo9 = 12;
constexpr int pismo10 = 13;
constexpr int pismo15 = 20;
constexpr int pismo20 = 27;

constexpr int priehladnostHraca = 90;  // of 255
// Compared with stav after a shift by 5, so it is a value and not a mask: a stav of 32 to 63 gives
// 1.
constexpr int neviditelny = 1;         // bits 5 to 7 of the diver's state

class Kreslenie {
 public:
  Kreslenie(const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky, Tmalovanie& platno)
      : obrazky_(obrazky), platno_(platno) {}

  // The position found in katalogObrazkov also picks the entry of obrazky_, so the two arrays must
  // keep the same order.
  size_t index(std::string_view meno) const {
    for (size_t i = 0; i < katalogObrazkov.size(); ++i) {
      if (meno == katalogObrazkov[i].meno) return i;
    }
    return 0;  // the catalogue names every picture the frame asks for
  }
  const ObrazokStranky& najdi(std::string_view meno) const { return obrazky_[index(meno)]; }

  // The picture with its top-left corner at (x, y), with the catalogue's colour key.
  void obrazok(std::string_view meno, int x, int y) {
    platno_.obrazok(najdi(meno), x, y, katalogObrazkov[index(meno)].priehladny);
  }

  void naStred(std::string_view meno, const Tobjekt& o) {
    const ObrazokStranky& obr = najdi(meno);
    obrazok(meno, zaokruhli(o.x) - obr.sirka / 2, zaokruhli(o.y) - obr.vyska / 2);
  }

  void objekt(uint8_t d, const Tobjekt& o) {
    const std::string smer = o.smer ? "r" : "l";
    // With prekazkySkryvaju off, fish and harpoons are drawn even when not viditelny; the treasure
    // and the boat below ask viditelny alone.
    const bool skryty = prekazkySkryvaju && !o.viditelny;
    switch (d) {
      case druh::pyrana:
        // Stav 1 facing right gives pyrana_ra, any other pyrana_rn; velkaRyba has no letter for
        // its other states, just velka_r.
        if (!skryty) naStred("pyrana_" + smer + (o.stav == 1 ? "a" : "n"), o);
        break;
      case druh::malaRyba:
        if (!skryty) naStred("mala_" + smer, o);
        break;
      case druh::velkaRyba:
        if (!skryty) naStred("velka_" + smer + (o.stav == 1 ? "a" : ""), o);
        break;
      case druh::harpuna:
        if (!skryty) naStred("harpuna_" + smer, o);
        break;
      case druh::poklad:
        if (o.viditelny) naStred("poklad", o);
        break;
      case druh::lod:
        if (o.viditelny) {
          const ObrazokStranky& obr = najdi("lodka");
          // Half the width but the whole height is taken off, so the boat's y is its bottom edge:
          // 40 high at y 100 starts at 60.
          obrazok("lodka", zaokruhli(o.x) - obr.sirka / 2, zaokruhli(o.y) - obr.vyska);
        }
        break;
      case druh::hrac:
        hrac(o, "hrac_" + smer);
        break;
      case druh::prekazka: {
        const double r = o.polomer;
        platno_.elipsa(zaokruhli(o.x - r), zaokruhli(o.y - r), zaokruhli(o.x + r),
                       zaokruhli(o.y + r), zelena);
        break;
      }
      default:
        break;
    }
  }

  void hrac(const Tobjekt& o, const std::string& meno) {
    if ((o.stav >> 5) != neviditelny) {
      naStred(meno, o);
      return;
    }
    const ObrazokStranky& obr = najdi(meno);
    const int px = zaokruhli(o.x);
    const int py = zaokruhli(o.y);
    const int hw = obr.sirka / 2;
    const int hh = obr.vyska / 2;
    // Whole-number halves on both sides of the centre: a picture 33 wide goes into px - 16 to px +
    // 16.
    platno_.obrazokPriehladne(obr, px - hw, py - hh, px + hw, py + hh, priehladnostHraca, true);
  }

  void text(int x, int y, std::string text, int pismo, uint32_t farba, bool naModrej,
            bool naStred = false, const char* rodina = "Arial") {
    platno_.text({rodina, pismo, farba, naModrej, modra, x, y, naStred, std::move(text)});
  }

  void pruh(int l, int t, int r, int b, uint32_t vypln, uint32_t obrys) {
    platno_.obdlznik(l, t, r, b, obrys, true, vypln);
  }

  void stav(const Tscena& scena, const Thrac& h) {
    // Length in pixels of a bar that is 100 when full: 500 of 2000 gives 25. plna is a double so
    // that the division keeps its fraction; the result is not limited, so hodnota must stay within
    // 0 to plna to fit the frame.
    const auto dlzka = [](int32_t hodnota, double plna) {
      return zaokruhli(hodnota / plna * 100.0);
    };
    const uint32_t obrysEnergie = h.kyslik > 0 ? biela : cervena;
    // The frame lies one pixel outside the full bar, 59 to 161 around 60 to 160, and goes first
    // because its blue fill would cover the bar.
    pruh(59, 9, 161, 21, modra, obrysEnergie);
    text(5, 8, "ENERGY:", pismo9, biela, true);
    pruh(60, 10, 60 + dlzka(h.energia, 2000), 20, h.energia > 500 ? zelena : cervena,
         obrysEnergie);
    pruh(59, 22, 161, 33, modra, biela);
    text(5, 20, "KYSLIK:", pismo9, biela, true);
    text(5, 56, "ZIVOTY:", pismo9, biela, true);
    pruh(60, 23, 60 + dlzka(h.kyslik, 2000), 32, h.kyslik > 500 ? zelena : cervena, biela);
    text(5, 33, "ZBRAN:", pismo9, biela, false);
    switch (h.zbran) {
      case 0:
        text(60, 32, "RUKA", pismo9, biela, false);
        break;
      case 1:
        platno_.obdlznik(59, 34, 161, 47, biela, false, 0);
        // Measured against 400, so 200 ends at x 110; the label comes after the bar it lies on.
        pruh(60, 35, 60 + dlzka(h.neviditelnost, 400), 46, olivova, biela);
        text(60, 33, "NEVIDITELNOST", pismo9, biela, false);
        break;
      case 2:
        text(60, 32, "HARPUNA", pismo9, biela, false);
        break;
      default:
        break;
    }
    text(scena.sirka - 110, 12, "LEVEL: " + std::to_string(scena.level), pismo15, biela, false);
    text(scena.sirka / 2, 0, "SKORE", pismo10, biela, false, true);
    text(scena.sirka / 2, 20, std::to_string(scena.skore), pismo20, cervena, false, true);
  }

 private:
  const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky_;
  Tmalovanie& platno_;
};

}  // namespace

void kresliScenu(const Tscena& scena,
                 const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky, int fps,
                 bool ukazFPS, Tmalovanie& platno) {
  Kreslenie k(obrazky, platno);
  platno.zacni();
  k.obrazok("pozadie", 0, 0);
  if (scena.hraBezi) {
    // Three lives give icons at x 60, 75 and 90, beside the ZIVOTY label that stav writes later.
    for (int32_t i = 0; i < scena.zivoty; ++i) k.obrazok("zivot", 60 + 15 * i, 59);
    if (scena.hrac != nullptr) k.obrazok("zbran_" + std::to_string(scena.hrac->zbran), 165, 25);
  }
  // Newest first, so the rocks, the oldest objects, cover everything else; a copy of the list
  // walks with its own cursor.
  Tzoznam zoznam = scena.objekty;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) k.objekt(u->druh, *u->objekt);

  if (ukazFPS) k.text(scena.sirka - 50, 2, "FPS: " + std::to_string(fps), pismo7, biela, true, false, "Tahoma");
  if (scena.hraBezi && scena.hrac != nullptr) k.stav(scena, *scena.hrac);
  platno.vodorovnaCiara(0, scena.sirka, hladina, biela);
}
