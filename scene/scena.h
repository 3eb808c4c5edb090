#pragma once

#include <cstdint>

#include "scene/mriezka.h"
#include "scene/udalosti.h"
#include "scene/zoznam.h"

class Thrac;

// The world of the game: playfield size, level, lives and score, the request flags the objects
// raise, and every object of the level. This scene plays the rules and draws nothing; the game
// window's scene adds the drawing.
class Tscena {
 public:
  // The scene draws its chances from a generator of its own, which starts where the program's
  // generator stands now.
  Tscena(int32_t sirka, int32_t vyska);
  virtual ~Tscena();
  Tscena(const Tscena&) = delete;
  Tscena& operator=(const Tscena&) = delete;

  // Builds level n from nothing; 0 is the demonstration.
  virtual void novyLevel(int32_t n);
  // One tick: apply last tick's requests, move every object once, remove what asked to go.
  // The diver reads the keys in klavesy.
  virtual void krok();
  // One frame.
  virtual void kresli() {}

  // The menu's new game: level 1 at once, keeping the score and the lives as they stand.
  void novaHra();

  // Opens a tick before krok: from here the events reported belong to the next krok, so that
  // commands applied before it (a new game) report into the same tick.
  void zacniTik();
  // Reports what happened; kept until the next tick starts.
  void oznam(Udalost::Druh druh, int32_t hodnota = 0, int32_t hodnota2 = 0);
  const Udalosti& udalosti() const { return udalosti_; }

  // The state of the scene's generator, between its operations (a replay starts from it).
  uint32_t semienkoGeneratora() const;
  void nastavSemienkoGeneratora(uint32_t hodnota);

  int32_t sirka;
  int32_t vyska;
  int32_t level = 0;
  int32_t zivoty = 3;

  uint32_t klavesy = 0;           // the keys held in this tick (bits of Klavesa)
  bool levelHotovy = false;       // request: all treasures delivered
  bool hracZomrel = false;        // request: the diver has died
  bool hraBezi = false;           // false during the demonstration
  Tzoznam objekty;                // every object of the level; owns them
  Tzoznam naZmazanie;             // objects that asked this tick to be removed; owns nothing
  Thrac* hrac = nullptr;          // the diver of this level (also in objekty)
  bool ukazFPS = false;
  int32_t zostavaPokladov = 0;
  int32_t skore = 0;

  // The player's settings, changed only by the commands of a tick's input, so that a replay
  // holds them and two scenes never share them.
  int32_t obtiaznost = 2;          // 1 easy, 2 normal, 3 hard
  bool prekazkySkryvaju = false;   // rocks hide the fish (and harpoons) the diver cannot see

  // The objects that look at the others ask the grid for those near them. Switched off, every
  // one walks the whole list: the same results, slower (tests compare the two).
  bool pouziMriezku = true;
  // Set by an object that has moved another one during its own move (the diver his treasure, a
  // big fish its prey, a harpoon the fish it hits): the scene then puts every entry back in its
  // cell, not only the mover's.
  bool presunutyIny = false;
  Tmriezka mriezka;  // over objekty

  friend class TaktivnaScena;

 private:
  Udalosti udalosti_;
  bool tikOtvoreny_ = false;
  uint32_t semienko_;
};

// The scene at work: every object reaches the world through it. A scene sets it (and its own
// generator) for the span of its own novyLevel, krok and kresli, and puts back what was there.
extern thread_local constinit Tscena* scena;

// Makes a scene the one at work for the life of this guard. Inside an operation of the same
// scene it changes nothing, so a level built inside a tick draws on in the tick's sequence.
class TaktivnaScena {
 public:
  explicit TaktivnaScena(Tscena& s);
  ~TaktivnaScena();
  TaktivnaScena(const TaktivnaScena&) = delete;
  TaktivnaScena& operator=(const TaktivnaScena&) = delete;

 private:
  Tscena& scena_;
  Tscena* predosla_ = nullptr;
  uint32_t predosleSemienko_ = 0;
  bool vnorena_ = false;
};
