#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "objects/hrac.h"
#include "objects/klavesnica.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "scene/scena.h"

// A 640 x 480 scene with no level built: tests put exactly the objects they need into it.
// Seed and settings start as at every program start.
class ScenaTest : public ::testing::Test {
 protected:
  ScenaTest() {
    nastavSemienko(0);
    nastavPredvolby();
    scena_ = std::make_unique<Tscena>(640, 480, &klavesnica);
    scena = scena_.get();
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

  // Holds exactly these virtual-key codes down for the diver's next poll.
  void drz(std::initializer_list<uint8_t> kody) {
    klavesnica.uvolniVsetky();
    for (uint8_t kod : kody) klavesnica.klavesa(kod, true);
  }

  int pocet() {
    Tzoznam z = scena->objekty;
    int n = 0;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) ++n;
    return n;
  }

  Tklavesnica klavesnica;
  std::unique_ptr<Tscena> scena_;
};

namespace vk {
constexpr uint8_t hore = 0x26, dole = 0x28, vlavo = 0x25, vpravo = 0x27, medzera = 0x20,
                  ctrl = 0x11;
}
