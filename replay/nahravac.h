#pragma once

#include <cstdint>
#include <optional>

#include "replay/vstup_tiku.h"
#include "replay/zaznam.h"

class Tscena;

// Records every game from its new game to its game over, the next new game, or quitting: the
// window hands it each tick's input before the tick and the scene after it.
class Tnahravac {
 public:
  // Before a tick. A new game in the input ends the game being recorded (returned) and starts
  // recording anew from the scene as it stands, before any of this tick's commands.
  std::optional<Tzaznam> predTikom(const Tscena& s, const TvstupTiku& vstup);
  // After the tick: notes what its events changed; at game over returns the finished game.
  std::optional<Tzaznam> poTiku(const Tscena& s);
  // The player quits or another game takes over: the game being recorded, if any.
  std::optional<Tzaznam> ukonci(const Tscena& s, Tzaznam::Koniec ako = Tzaznam::Koniec::odchod);
  // The game being recorded as it would end if the player quit now, while its recording goes
  // on: what to keep of a game that may yet come back (a page put away whole by the browser).
  std::optional<Tzaznam> doteraz(const Tscena& s,
                                 Tzaznam::Koniec ako = Tzaznam::Koniec::odchod) const;

 private:
  // Ends the game being recorded as given and hands it over; recording stops.
  std::optional<Tzaznam> odovzdaj(Tzaznam::Stav koniec, Tzaznam::Koniec ako);

  std::optional<Tzaznam> zaznam_;
  int64_t tik_ = 0;
  uint32_t klavesy_ = 0;  // keys as last recorded; a replay starts with none held
};
