#pragma once

#include <cstdint>
#include <string>

#include "draw/popis_snimky.h"
#include "scene/udalosti.h"

// The notices drawn over the playfield, from the tick's events: the level that starts, a life
// lost, the game-over panel with the final score and level, the pause label, and in a corner
// the replay being watched. They only
// draw; the rules never see them. Their lives are counted in ticks, so a paused game keeps them.
class Toznamy {
 public:
  // The words of the notices, in the player's language; numbers are added to them.
  struct Texty {
    std::string level = "LEVEL";
    std::string strataZivota = "STRATA ZIVOTA";
    std::string koniecHry = "KONIEC HRY";
    std::string skore = "SKORE";
    std::string pauza = "PAUZA";
    // The corner notice of a replay being watched; left empty, a replay plays without it.
    std::string zaznam;
  };

  static constexpr int32_t tikyLevelu = 133;        // about 2 s at 15 ms a tick
  static constexpr int32_t tikyStratyZivota = 100;  // about 1.5 s
  static constexpr int32_t tikyKoncaHry = 333;      // about 5 s
  // The game-over panel stays its first second whatever is held: a player who dies while
  // swimming is usually holding a key.
  static constexpr int32_t tikyKoncaHryIste = 67;

  // After each tick, with its events.
  void poTiku(const Udalosti& udalosti);
  // A key held: the game-over panel goes, once it has been seen its first second.
  void zrusKoniecHry() {
    if (koniecHry_ <= tikyKoncaHry - tikyKoncaHryIste) koniecHry_ = 0;
  }
  // A replay is being watched from now on (popis: its date and player, where known), or not.
  void sledovanie(bool sleduje, std::string popis = {}) {
    sleduje_ = sleduje;
    popisZaznamu_ = sleduje ? std::move(popis) : std::string();
  }
  // Appends what is showing to the frame, over everything else.
  void pridajDo(TpopisSnimky& snimka, bool pauza) const;

  Texty texty;

 private:
  int32_t levelTiky_ = 0;
  int32_t level_ = 0;
  int32_t stratyTiky_ = 0;
  int32_t koniecHry_ = 0;
  int32_t koniecLevel_ = 0;
  int32_t koniecSkore_ = 0;
  bool sleduje_ = false;
  std::string popisZaznamu_;
};
