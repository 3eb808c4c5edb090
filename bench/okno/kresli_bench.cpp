// One frame at levels 1 and 100, next to the floor: a plain copy of a 640 x 480 x 32-bit frame.
// Runs on Qt's offscreen platform over the game's own pictures.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"

namespace {

void BM_kopiaSnimky(benchmark::State& stav) {
  std::vector<uint32_t> zdroj(640 * 480, 0x123456);
  std::vector<uint32_t> ciel(640 * 480);
  for (auto _ : stav) {
    std::memcpy(ciel.data(), zdroj.data(), zdroj.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(ciel.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_kopiaSnimky)->Unit(benchmark::kMicrosecond);

void BM_kresli(benchmark::State& stav) {
  Tplocha plocha;
  TzoznamObrazkov obrazky;
  nastavSemienko(0);
  auto s = std::make_unique<TscenaDX>(640, 480, &plocha, &obrazky,
                                      std::filesystem::path(NAUVIK_KOREN) / "images");
  scena = s.get();
  s->novyLevel(static_cast<int32_t>(stav.range(0)));
  s->ukazFPS = true;
  for (int i = 0; i < 100; ++i) s->krok();  // the fish spread out a little
  // A tick between frames, untimed: the painter repaints only what changed, so the same frame
  // twice would cost next to nothing.
  for (auto _ : stav) {
    stav.PauseTiming();
    s->krok();
    stav.ResumeTiming();
    s->kresli();
  }
  scena = nullptr;
}
BENCHMARK(BM_kresli)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
