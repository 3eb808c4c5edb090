#pragma once

#include <cstdint>

#include "scene/mriezka.h"
#include "scene/zoznam.h"

class Thrac;
class Tklavesnica;

// The world of the game: playfield size, level, lives and score, the request flags the objects
// raise, and every object of the level. This scene plays the rules and draws nothing; the game
// window's scene adds the drawing.
class Tscena {
 public:
  Tscena(int32_t sirka, int32_t vyska, Tklavesnica* vstup);
  virtual ~Tscena();
  Tscena(const Tscena&) = delete;
  Tscena& operator=(const Tscena&) = delete;

  // Builds level n from nothing; 0 is the demonstration.
  virtual void novyLevel(int32_t n);
  // One tick: apply last tick's requests, move every object once, remove what asked to go.
  virtual void krok();
  // One frame.
  virtual void kresli() {}

  int32_t sirka;
  int32_t vyska;
  int32_t level = 0;
  int32_t zivoty = 3;

  Tklavesnica* vstup;             // the keyboard the diver reads; not owned
  bool levelHotovy = false;       // request: all treasures delivered
  bool hracZomrel = false;        // request: the diver has died
  bool hraBezi = false;           // false during the demonstration
  Tzoznam objekty;                // every object of the level; owns them
  Tzoznam naZmazanie;             // objects that asked this tick to be removed; owns nothing
  Thrac* hrac = nullptr;          // the diver of this level (also in objekty)
  bool ukazFPS = false;
  int32_t zostavaPokladov = 0;
  int32_t skore = 0;

  // The objects that look at the others ask the grid for those near them. Switched off, every
  // one walks the whole list: the same results, slower (tests compare the two).
  bool pouziMriezku = true;
  Tmriezka mriezka;  // over objekty
};

// The one scene; every object reaches the world through it. Set it before building a level.
extern Tscena* scena;
