#pragma once

#include "draw/popis_snimky.h"

class Tscena;

// The status display of a running game, over the objects: energy, oxygen and invisibility bars,
// the weapon's name, the level and the score. Reads the scene's diver, which must exist.
void popisStav(const Tscena& scena, TpopisSnimky& snimka);
