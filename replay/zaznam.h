#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "replay/prikaz.h"
#include "replay/skript.h"
#include "scene/pravidla.h"

// A recorded game: where the rules stood when it started, the input of every tick, and what
// came of it. The same start and input always give the same game, so this is the whole game.
//
// The file, plain text, one item a line:
//   nauvik-replay 1
//   pravidla <the rules version>     (files written before the rules had a version: 1)
//   semienko <the generator's state>
//   obtiaznost <1..3>
//   skryvaju <0|1>
//   skore <score at the start>      (a new game during a game keeps score and lives)
//   zivoty <lives at the start>
//   zomrel <0|1>                     (a death not yet counted when the game started)
//   <tick> <command> [argument]      the commands, as in a script; keys only when they change
//   <tick> stav <level> <lives> <score>        after a tick that changed one of them
//   <tick> koniec <level> <lives> <score> <how> the last tick; how: koniecHry, nova or odchod
struct Tzaznam {
  static constexpr int verzia = 1;
  // A file is read whole only up to this size: ten hours of play take a few MiB.
  static constexpr int64_t najvacsiSubor = 16 << 20;
  // Ten hours at 15 ms a tick, far beyond any game played: a replay claiming more is damaged,
  // and checking it would not end in any useful time.
  static constexpr int64_t najviacTikov = 2'400'000;
  // The largest level whose tick still keeps pace with the game's clock: no one plays that far
  // in ten hours, and below it no proof takes longer than the game it proves. The proof plays
  // every level a replay names, so a higher one could keep it busy for days.
  static constexpr int32_t najvyssiLevel = 1000;
  // Far beyond any score played, and far enough below the largest int32_t that no game from
  // here can run past it.
  static constexpr int32_t najvyssieSkore = 1'000'000'000;

  enum class Koniec { koniecHry, nova, odchod };

  struct Stav {
    int64_t tik = 0;
    int32_t level = 0;
    int32_t zivoty = 0;
    int32_t skore = 0;
    bool operator==(const Stav&) const = default;
  };

  int32_t pravidla = verziaPravidiel;
  uint32_t semienko = 0;
  int32_t obtiaznost = 2;
  bool skryvaju = false;
  int32_t skore = 0;
  int32_t zivoty = 3;
  bool zomrel = false;
  std::vector<Prikaz> prikazy;
  std::vector<Stav> body;  // what the game stood at after the ticks that changed it
  Stav koniec;
  Koniec ako = Koniec::odchod;

  bool operator==(const Tzaznam&) const = default;
};

std::string zapisZaznam(const Tzaznam& zaznam);

// How much game a replay may ask its proof to play: ticks, and the highest level. A level that
// a command builds counts as one tick more, as building it costs about what a tick at it does.
// The fuzz build reads with smaller limits, so that all it accepts is played in a moment.
struct LimityZaznamu {
  int64_t tikov = Tzaznam::najviacTikov;
  int32_t level = Tzaznam::najvyssiLevel;
};

// Reads a whole replay file; on the first fault returns false with its line and what is wrong.
bool citajZaznam(std::istream& vstup, Tzaznam& zaznam, ChybaSkriptu& chyba,
                 const LimityZaznamu& limity = {});
