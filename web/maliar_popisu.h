#pragma once

#include <array>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"
#include "web/malovanie.h"

// Paints the shared frame description into the page's back buffer; its texts go to the page,
// which writes them with its own fonts over the finished picture.
void namaluj(const TpopisSnimky& snimka,
             const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky, Tmalovanie& platno);
