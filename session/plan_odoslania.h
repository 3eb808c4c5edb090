#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "session/fronta_odoslania.h"
#include "session/ziadost_odoslania.h"

// When the queued games go to the world's server, for every front end alike: which entries are
// due now, when the next is, what a request's start and its answer do to an entry. The front end
// keeps only the network, its timer and where the entries are stored.

// An entry of a front end's queue, and whether a request for it is under way there.
struct MiestoVoFronte {
  const PolozkaOdoslania* polozka = nullptr;
  bool naCeste = false;
};

// The longest the alarm is set for: a front end looks again at least this often.
inline constexpr int64_t najdlhsiBudikMs = 3'600'000;

struct PlanOdoslania {
  std::vector<size_t> naRade;      // the entries to send or ask about now, in the queue's order
  std::optional<int64_t> budikZa;  // ms from now to the earliest entry still waiting, if any
};
PlanOdoslania naplanuj(const std::vector<MiestoVoFronte>& fronta, int64_t teraz);

// Every entry that waits for the network is due now, whatever its pause (at start, after each
// game, when the network comes back). Returns whether the entry changed.
bool skusHned(PolozkaOdoslania& p);

// A request for the entry starts: a submission marks it as being sent (read back after a crash
// it is sent again). Store the entry before the request goes out.
void zacniZiadost(PolozkaOdoslania& p, ZiadostOdoslania::Druh druh);

struct PrijatieOdpovede {
  bool plati = false;       // the entry still waited for this answer (else another tab had it)
  bool nedostupny = false;  // a submission got no answer at all: the game stays queued
  bool ohlasit = false;     // refused now: the player is told why, once (ohlasene is set)
};
// The answer to a request of druh, applied to the entry as stored now (read again first: another
// tab of the page may have taken it meanwhile, and then nothing changes).
PrijatieOdpovede prijmiOdpoved(PolozkaOdoslania& p, ZiadostOdoslania::Druh druh,
                               const OdpovedServera& o, int64_t teraz);
