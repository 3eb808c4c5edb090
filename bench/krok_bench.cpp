// One tick of the rules at several levels, fish moving. The frame budget is 15 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "objects/geometria.h"
#include "objects/objekt.h"
#include "objects/susedia_pyrany.h"
#include "replay/prehravac.h"
#include "scene/scena.h"
#include "scene/zoznam.h"

namespace {

// The work a tick cannot avoid, whatever finds it: each pair of fish close enough to push one
// another, and each piranha ahead that a piranha can school with (at most a full table of
// them; a piranha that sees the diver looks for none, so this counts a little more). Counted
// pair by pair on a snapshot; its rate shows whether a tick's cost grows with this work.
double parySpolupraceRyb(const Tscena& scena) {
  std::vector<const Tuzol*> ryby;
  for (const Tuzol* u = scena.objekty.hlava->dalsi; u != nullptr; u = u->dalsi) {
    if (u->druh <= druh::velkaRyba) ryby.push_back(u);
  }
  double pary = 0;
  for (const Tuzol* a : ryby) {
    const Tobjekt& ja = *a->objekt;
    int32_t spolocnost = 0;
    for (const Tuzol* b : ryby) {
      const Tobjekt& o = *b->objekt;
      if (&o == &ja) continue;
      const int32_t d = vzdialenost2(ja.x, ja.y, o.x, o.y);
      const int32_t r = ja.polomer + o.polomer;
      if (d < 4 * (r * r)) ++pary;
      const bool vpredu = ja.smer ? ja.x < o.x : ja.x > o.x;
      if (a->druh == druh::pyrana && b->druh == druh::pyrana && o.smer == ja.smer && vpredu &&
          d < 10000) {
        ++spolocnost;
      }
    }
    pary += std::min(spolocnost, maxSusedov);
  }
  return pary;
}

void BM_krok(benchmark::State& state) {
  Prehravac hra;
  hra.scena().novyLevel(static_cast<int32_t>(state.range(0)));
  for (int i = 0; i < 50; ++i) hra.tik();  // let the fish spread from their start
  const double paryNaZaciatku = parySpolupraceRyb(hra.scena());
  for (auto _ : state) {
    hra.tik();
    if (hra.scena().level != state.range(0)) {
      // A death or a finished level would change the level: build it again, off the clock.
      state.PauseTiming();
      hra.scena().novyLevel(static_cast<int32_t>(state.range(0)));
      state.ResumeTiming();
    }
  }
  state.counters["objects"] = 65 + 3 * static_cast<double>(state.range(0));
  // Fish pairs a tick, as the mean of the first and last tick measured; as a rate, pairs a
  // second: the same rate at every level is a cost linear in that work.
  const double pary = (paryNaZaciatku + parySpolupraceRyb(hra.scena())) / 2;
  state.counters["pairs"] = pary;
  state.counters["pairs_rate"] =
      benchmark::Counter(pary, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_krok)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(
    benchmark::kMicrosecond);
