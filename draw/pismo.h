#pragma once

#include <cstdint>

#include "draw/popis_snimky.h"

// Character heights in pixels of the point sizes 7, 9, 10, 15 and 20 at 96 pixels per inch,
// so the layout is the same on every screen.
constexpr int32_t pismo7 = 9;
constexpr int32_t pismo9 = 12;
constexpr int32_t pismo10 = 13;
constexpr int32_t pismo15 = 20;
constexpr int32_t pismo20 = 27;

// The colours of the frame's texts and bars.
constexpr popis::Farba modra = 0x0000FF;
constexpr popis::Farba biela = 0xFFFFFF;
constexpr popis::Farba cervena = 0xFF0000;
constexpr popis::Farba zelena = 0x008000;
constexpr popis::Farba olivova = 0x808000;
