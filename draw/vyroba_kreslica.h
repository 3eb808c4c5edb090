#pragma once

#include <cstdint>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"

class Tobjekt;

// Adds the object of kind druh to the frame with the drawer of its kind; a code that has no
// drawer adds nothing.
void kresliObjekt(uint8_t druh, const Tobjekt& objekt, const RozmeryObrazkov& rozmery,
                  TpopisSnimky& snimka);
