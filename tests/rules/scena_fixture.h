#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "objects/hrac.h"
#include "objects/klavesy.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "scene/scena.h"

// A 640 x 480 scene with no level built: tests put exactly the objects they need into it.
// Seed and settings start as at every program start.
class ScenaTest : public ::testing::Test {
 protected:
  ScenaTest() {
    nastavSemienko(0);
    scena_ = std::make_unique<Tscena>(640, 480);
    // Tests move single objects by hand, outside any tick: this scene is at work throughout.
    aktivna_.emplace(*scena_);
  }

  // Adds an object at the front of the list, as the level builder does, and returns it.
  template <typename T, typename... Args>
  T* pridaj(uint8_t druh, Args&&... args) {
    T* objekt = new T(std::forward<Args>(args)...);
    scena->objekty.pridaj(objekt, druh);
    return objekt;
  }

  // The scene's diver; the fish and the harpoon read him through the scene.
  Thrac* pridajHraca(double x, double y) {
    Thrac* hrac = pridaj<Thrac>(druh::hrac, x, y, 0.0, 0.0);
    scena->hrac = hrac;
    return hrac;
  }

  // Holds exactly these keys down for the diver's next move.
  void drz(std::initializer_list<uint32_t> klavesy) {
    scena->klavesy = 0;
    for (uint32_t k : klavesy) scena->klavesy |= k;
  }

  int pocet() {
    Tzoznam z = scena->objekty;
    int n = 0;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) ++n;
    return n;
  }

  std::unique_ptr<Tscena> scena_;
  std::optional<TaktivnaScena> aktivna_;
};

namespace klav {
constexpr uint32_t hore = kHore, dole = kDole, vlavo = kVlavo, vpravo = kVpravo, medzera = kFire,
                   ctrl = kCtrl;
}
