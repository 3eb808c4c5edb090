// The rules' speed inside the browser: the same replay nauvik-sim runs, timed by the page.

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include "replay/prehravac.h"

namespace {

// Milliseconds that `tiky` ticks take at this level (0 is the demonstration).
double zmeraj(int level, int tiky) {
  std::vector<Prikaz> prikazy;
  if (level > 0) prikazy.push_back({1, Prikaz::Druh::level, 0, level, 0});
  Prehravac hra(std::move(prikazy));
  const double od = emscripten_get_now();
  for (int i = 0; i < tiky; ++i) hra.tik();
  return emscripten_get_now() - od;
}

}  // namespace

EMSCRIPTEN_BINDINGS(meranie) {
  emscripten::function("zmeraj", &zmeraj);
}
