#pragma once

#include <cstdint>
#include <filesystem>

#include "scene/scena.h"

class Tcasovac;
class Tplocha;
class TzoznamObrazkov;
class Tvstup;

// The scene drawn on the game window: the rules of Tscena, plus the picture catalogue loaded
// at construction and the drawing of every frame with its status display.
class TscenaDX : public Tscena {
 public:
  // The diver reads vstup's keyboard (the base's vstup). Sizes the surface to sirka x vyska and
  // loads the 21 pictures from the folder priecinokObrazkov (see najdiPriecinokDat); throws
  // TchybaObrazka naming the file when one cannot be read.
  TscenaDX(int32_t sirka, int32_t vyska, Tplocha* dxdraw, TzoznamObrazkov* obrazky, Tvstup* vstup,
           const std::filesystem::path& priecinokObrazkov);

  // One frame into the back buffer, then shown.
  void kresli() override;

  Tplocha* dxdraw;
  TzoznamObrazkov* obrazky;
  // Where the frame-rate text reads the measured rate; the window sets it.
  const Tcasovac* casovac = nullptr;

 private:
  void kresliStav();
};

// The scene as the drawers see it: drawers are made only by a TscenaDX (it installs their
// factory), so whenever one draws, the global scene is one.
inline TscenaDX& scenaDX() {
  return static_cast<TscenaDX&>(*scena);
}
