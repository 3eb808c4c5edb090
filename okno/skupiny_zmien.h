#pragma once

#include <vector>

#include "okno/zvacsenie.h"

// The rectangles of a frame that changed, gathered into few: each group of rectangles that touch
// (overlap or share an edge, also diagonally) becomes its bounding box. Showing a box shows a few
// unchanged pixels more, but the window and the display server handle one rectangle per moving
// thing instead of one per row of it. Every pixel of obdlzniky lies in some box. No Qt here.
std::vector<Tplocha2D> skupinyZmien(const std::vector<Tplocha2D>& obdlzniky);
