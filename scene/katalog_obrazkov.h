#pragma once

#include <array>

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
