#pragma once

#include <cmath>

#include "objects/prekazka.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"
#include "scena_fixture.h"

// The empty scene with helpers for fish tests. Fish made here have no drift of their own, so a
// velocity seen after a tick comes from the rule under test alone, and a big fish is resting
// (it hunts only when a test makes it rested).
class RybyTest : public ScenaTest {
 protected:
  // A fish of any kind facing left, with the given drift.
  Tobjekt* ryba(uint8_t kind, double x, double y, double vx = 0, double vy = 0, double posun = 0) {
    switch (kind) {
      case druh::pyrana: {
        Tryba1* r = pyrana(x, y, false, vx, vy);
        r->posun = posun;
        return r;
      }
      case druh::malaRyba: {
        Tryba2* r = pridaj<Tryba2>(kind, x, y, vx, vy);
        r->posun = posun;
        return r;
      }
      default: {
        Tryba3* r = velkaRyba(x, y, 100, vx, vy);
        r->posun = posun;
        return r;
      }
    }
  }

  Tryba1* pyrana(double x, double y, bool smer, double vx = 0, double vy = 0) {
    Tryba1* r = pridaj<Tryba1>(druh::pyrana, x, y, vx, vy);
    r->posun = 0;
    r->smer = smer;
    return r;
  }

  Tryba2* malaRyba(double x, double y, double vx = 0, double vy = 0) {
    Tryba2* r = pridaj<Tryba2>(druh::malaRyba, x, y, vx, vy);
    r->posun = 0;
    return r;
  }

  Tryba3* velkaRyba(double x, double y, int32_t oddych, double vx = 0, double vy = 0) {
    Tryba3* r = pridaj<Tryba3>(druh::velkaRyba, x, y, vx, vy);
    r->posun = 0;
    r->oddych = oddych;
    return r;
  }

  Tprekazka* skala(double x, double y, int32_t polomer) {
    return pridaj<Tprekazka>(druh::prekazka, x, y, polomer);
  }

  // The diver where the demonstration parks him: too far for any fish to react.
  Thrac* hracDaleko() { return pridajHraca(320, -100); }
};

constexpr uint8_t vsetkyRyby[] = {druh::pyrana, druh::malaRyba, druh::velkaRyba};

inline const char* menoDruhu(uint8_t kind) {
  switch (kind) {
    case druh::pyrana:
      return "piranha";
    case druh::malaRyba:
      return "small fish";
    case druh::velkaRyba:
      return "big fish";
    case druh::prekazka:
      return "rock";
    default:
      return "?";
  }
}
