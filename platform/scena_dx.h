#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"
#include "draw/stav_hry.h"
#include "platform/maliar.h"
#include "scene/scena.h"

class Tcasovac;
class Tplocha;
class TzoznamObrazkov;

// The scene drawn on the game window: the rules of Tscena, plus the picture catalogue loaded
// at construction and the painting of every frame from its description.
class TscenaDX : public Tscena {
 public:
  // Sizes the surface to sirka x vyska and loads the 21 pictures from the folder
  // priecinokObrazkov (see najdiPriecinokDat); throws TchybaObrazka naming the file when one
  // cannot be read. The keys come with each tick's input, from the window.
  TscenaDX(int32_t sirka, int32_t vyska, Tplocha* dxdraw, TzoznamObrazkov* obrazky,
           const std::filesystem::path& priecinokObrazkov);

  // One frame described, painted into the back buffer, then shown.
  void kresli() override;

  Tplocha* dxdraw;
  TzoznamObrazkov* obrazky;
  // Where the frame-rate text reads the measured rate; the window sets it.
  const Tcasovac* casovac = nullptr;
  // Adds what the window draws over the game (notices) to each frame's description.
  std::function<void(TpopisSnimky&)> nadSnimkou;
  // The status display's words, in the player's language.
  TtextyStavu textyStavu;

  // The last frame's description.
  const TpopisSnimky& snimka() const { return snimka_; }

 private:
  RozmeryObrazkov rozmery_{};
  TpopisSnimky snimka_;
  Tmaliar maliar_;
};
