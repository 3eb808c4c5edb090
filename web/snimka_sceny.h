#pragma once

#include <array>

#include "scene/katalog_obrazkov.h"
#include "web/malovanie.h"

class Tscena;

// The page's frame of the scene: background, icons, every object newest first, frame rate,
// status display and the surface line, laid out as on the desktop. Stands in for the shared
// frame description until the page can paint that one.
void kresliScenu(const Tscena& scena, const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky,
                 int fps, bool ukazFPS, Tmalovanie& platno);
