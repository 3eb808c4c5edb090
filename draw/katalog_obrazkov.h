#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The pictures every frame draws from, in the order they are loaded. Every one but the
// background has pure white as its transparent colour.
struct PolozkaKatalogu {
  const char* subor;
  const char* meno;
  bool priehladny;
};

inline constexpr std::array<PolozkaKatalogu, 21> katalogObrazkov = {{
    {"images/pozadie.jpg", "pozadie", false},    {"images/pyrana_ln.bmp", "pyrana_ln", true},
    {"images/pyrana_rn.bmp", "pyrana_rn", true}, {"images/pyrana_la.bmp", "pyrana_la", true},
    {"images/pyrana_ra.bmp", "pyrana_ra", true}, {"images/hrac_r.bmp", "hrac_r", true},
    {"images/hrac_l.bmp", "hrac_l", true},       {"images/velka_r.bmp", "velka_r", true},
    {"images/velka_l.bmp", "velka_l", true},     {"images/velka_ra.bmp", "velka_ra", true},
    {"images/velka_la.bmp", "velka_la", true},   {"images/mala_r.bmp", "mala_r", true},
    {"images/mala_l.bmp", "mala_l", true},       {"images/lod.bmp", "lodka", true},
    {"images/poklad.bmp", "poklad", true},       {"images/zivot.bmp", "zivot", true},
    {"images/hand.bmp", "zbran_0", true},        {"images/chameleon.bmp", "zbran_1", true},
    {"images/harpuna.bmp", "zbran_2", true},     {"images/harpuna_r.bmp", "harpuna_r", true},
    {"images/harpuna_l.bmp", "harpuna_l", true},
}};

inline constexpr int pocetObrazkov = static_cast<int>(katalogObrazkov.size());

// The index of the picture of that name; a name not in the catalogue does not compile.
consteval int32_t indexObrazka(std::string_view meno) {
  for (size_t i = 0; i < katalogObrazkov.size(); ++i) {
    if (meno == katalogObrazkov[i].meno) return static_cast<int32_t>(i);
  }
  throw "no picture of that name in the catalogue";
}

// The pictures the frame draws, by index.
namespace obr {
inline constexpr int32_t pozadie = indexObrazka("pozadie");
inline constexpr int32_t pyranaLn = indexObrazka("pyrana_ln");
inline constexpr int32_t pyranaRn = indexObrazka("pyrana_rn");
inline constexpr int32_t pyranaLa = indexObrazka("pyrana_la");
inline constexpr int32_t pyranaRa = indexObrazka("pyrana_ra");
inline constexpr int32_t hracR = indexObrazka("hrac_r");
inline constexpr int32_t hracL = indexObrazka("hrac_l");
inline constexpr int32_t velkaR = indexObrazka("velka_r");
inline constexpr int32_t velkaL = indexObrazka("velka_l");
inline constexpr int32_t velkaRa = indexObrazka("velka_ra");
inline constexpr int32_t velkaLa = indexObrazka("velka_la");
inline constexpr int32_t malaR = indexObrazka("mala_r");
inline constexpr int32_t malaL = indexObrazka("mala_l");
inline constexpr int32_t lodka = indexObrazka("lodka");
inline constexpr int32_t poklad = indexObrazka("poklad");
inline constexpr int32_t zivot = indexObrazka("zivot");
// The weapons' icons follow each other: zbran0 + the weapon's number.
inline constexpr int32_t zbran0 = indexObrazka("zbran_0");
inline constexpr int32_t harpunaR = indexObrazka("harpuna_r");
inline constexpr int32_t harpunaL = indexObrazka("harpuna_l");
static_assert(indexObrazka("zbran_1") == zbran0 + 1 && indexObrazka("zbran_2") == zbran0 + 2);
}  // namespace obr

// Width and height of every picture of the catalogue, by index, as loaded: all the frame's
// layout needs to know of the pictures.
struct RozmerObrazka {
  int32_t sirka = 0;
  int32_t vyska = 0;
};
using RozmeryObrazkov = std::array<RozmerObrazka, pocetObrazkov>;

// Pure white is left out of the picture at that index.
constexpr bool maKluc(int32_t obrazok) {
  return katalogObrazkov[static_cast<size_t>(obrazok)].priehladny;
}
