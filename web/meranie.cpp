// The rules' speed inside the browser: the same replay nauvik-sim runs, timed by the page.

#include <emscripten/emscripten.h>

#include "replay/prehravac.h"

extern "C" {

// Milliseconds that `tiky` ticks take at this level (0 is the demonstration).
EMSCRIPTEN_KEEPALIVE double nauvik_zmeraj(int level, int tiky) {
  std::vector<Prikaz> prikazy;
  if (level > 0) prikazy.push_back({1, Prikaz::Druh::level, 0, level, 0});
  Prehravac hra(std::move(prikazy));
  const double od = emscripten_get_now();
  for (int i = 0; i < tiky; ++i) hra.tik();
  return emscripten_get_now() - od;
}

}  // extern "C"
