#pragma once

#include <string>

#include "draw/popis_snimky.h"

class Tscena;

// The status display's words; the defaults are the game's own, and a front end may give the
// player's language instead.
struct TtextyStavu {
  std::string energia = "ENERGY:";
  std::string kyslik = "KYSLIK:";
  std::string zivoty = "ZIVOTY:";
  std::string zbran = "ZBRAN:";
  std::string ruka = "RUKA";
  std::string neviditelnost = "NEVIDITELNOST";
  std::string harpuna = "HARPUNA";
  std::string level = "LEVEL: ";
  std::string skore = "SKORE";
};

// The status display of a running game, over the objects: energy, oxygen and invisibility bars,
// the weapon's name, the level and the score. Reads the scene's diver, which must exist.
void popisStav(const Tscena& s, TpopisSnimky& snimka, const TtextyStavu& texty = {});
