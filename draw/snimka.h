#pragma once

#include <cstdint>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"
#include "draw/stav_hry.h"

class Tscena;

// Describes one frame of the scene into snimka (emptied first): the background, the lives and
// weapon icons of a running game, every object, the frame rate fps when the scene shows it, the
// status display of a running game and the surface line. rozmery: the sizes of the catalogue's
// pictures as loaded; texty: the status display's words.
void popisSnimku(const Tscena& s, const RozmeryObrazkov& rozmery, int32_t fps, TpopisSnimky& snimka,
                 const TtextyStavu& texty = {});
