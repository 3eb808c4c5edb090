#pragma once

#include <array>
#include <memory>
#include <string>

#include "draw/katalog_obrazkov.h"
#include "draw/popis_snimky.h"
#include "session/meranie_fps.h"
#include "session/relacia.h"
#include "web/malovanie.h"

// The game the page shows: the session, the pictures the page decoded, the frame painted for its
// canvas and the frame-rate count. One for the page, made on first use, so every entry point can
// reach it at any time; the session exists from start() on.
struct HraStranky {
  std::unique_ptr<Trelacia> relacia;
  std::array<ObrazokStranky, katalogObrazkov.size()> obrazky;
  RozmeryObrazkov rozmery{};
  TpopisSnimky snimka;
  Tmalovanie platno{640, 480};
  uint32_t drzane = 0;  // the keys of the last tick, for the script below
  bool oznamy = true;   // the notices over the frame, as Nastavenia says
  TmeranieFPS meranie;
  // Everything that reached the rules, as a nauvik-sim script: the same script replays this
  // very game.
  std::string skript = "# Played in the browser.\n";
};

HraStranky& hraStranky();
