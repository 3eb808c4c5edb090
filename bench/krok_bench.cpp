// One tick of the rules at several levels, fish moving. The frame budget is 15 ms.

#include <benchmark/benchmark.h>

#include "replay/prehravac.h"

namespace {

void BM_krok(benchmark::State& state) {
  Prehravac hra;
  hra.scena().novyLevel(static_cast<int32_t>(state.range(0)));
  for (int i = 0; i < 50; ++i) hra.tik();  // let the fish spread from their start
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
}

}  // namespace

BENCHMARK(BM_krok)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(
    benchmark::kMicrosecond);
