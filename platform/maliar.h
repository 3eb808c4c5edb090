#pragma once

#include "draw/popis_snimky.h"

class Tplocha;
class TzoznamObrazkov;

// Paints a frame's description into the back buffer of plocha, item by item, with the pictures
// of obrazky (loaded in the catalogue's order, so an item's index is the picture's place in the
// list). Throws TchybaObrazka when an item names a picture the list does not have.
void namaluj(const TpopisSnimky& snimka, const TzoznamObrazkov& obrazky, Tplocha& plocha);
