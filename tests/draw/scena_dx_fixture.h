#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <utility>

#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/objekt.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"
#include "tests/draw/testove_obrazky.h"

// A drawn 640 x 480 scene over the test pictures with no level built: tests put exactly the
// objects they need into it, draw one frame and probe the back buffer.
class ScenaDXTest : public ::testing::Test {
 protected:
  ScenaDXTest() {
    scena_ = std::make_unique<TscenaDX>(640, 480, &plocha, &zoznam,
                                        obrazky_.priecinok / "images");
    scena = scena_.get();
  }

  ~ScenaDXTest() override {
    scena_.reset();
    scena = nullptr;
  }

  template <typename T, typename... Args>
  T* pridaj(uint8_t druh, Args&&... args) {
    T* objekt = new T(std::forward<Args>(args)...);
    scena->objekty.pridaj(objekt, druh);
    return objekt;
  }

  // A running game with a diver parked far from the status display.
  Thrac* hra() {
    Thrac* hrac = pridaj<Thrac>(druh::hrac, 600.0, 400.0, 0.0, 0.0);
    scena_->hrac = hrac;
    scena_->hraBezi = true;
    scena_->level = 1;
    return hrac;
  }

  const QImage& snimka() {
    scena_->kresli();
    return plocha.zadnyBuffer();
  }

  QRgb bod(int x, int y) { return plocha.zadnyBuffer().pixel(x, y) | 0xFF000000; }

  Tplocha plocha;
  TzoznamObrazkov zoznam;

 private:
  TestoveObrazky obrazky_;

 protected:
  std::unique_ptr<TscenaDX> scena_;
};

constexpr QRgb modra = 0xFF0000FF;
constexpr QRgb biela = 0xFFFFFFFF;
constexpr QRgb cervena = 0xFFFF0000;
constexpr QRgb zelena = 0xFF008000;
constexpr QRgb olivova = 0xFF808000;
