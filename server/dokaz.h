#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Tzaznam;

// How much a submission's proof may take. A crafted file could claim a game of ten hours or play
// where a tick is slow; the budget ends its proof early, refused as too long to prove.
struct Trozpocet {
  int64_t tiky = 1'000'000;  // about four hours of play
  double sekundyCpu = 60;
};

struct TvysledokDokazu {
  enum class Stav { dokazane, odmietnute, nedokoncene };
  Stav stav = Stav::nedokoncene;
  std::string dovod;      // why it was refused, one line beginning with the reason's name
  int64_t tiky = 0;       // ticks played
  double sekundyCpu = 0;  // CPU time of the proving thread
};

// Reads a submitted replay and plays it with the checker nauvik-sim --check uses. Only a whole
// game from its start is proved: a new game at tick 1 from score 0, 3 lives and no death pending,
// with no command a player cannot give in play, recorded with these rules and ending in game over
// as recorded. pokracovat, asked now and then while playing, may stop the proof unfinished.
TvysledokDokazu dokazPodanie(const std::string& text, const Trozpocet& rozpocet,
                             const std::function<bool()>& pokracovat = {});

// The difficulty a game stands under in the table: the easiest one in effect during any of its
// ticks, so switching to a harder one just before the end earns nothing.
int32_t obtiaznostHry(const Tzaznam& zaznam);
