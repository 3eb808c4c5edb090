#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/udalosti.h"
#include "session/vyber_zvukov.h"

struct Mix_Chunk;

// The sound: SDL2_mixer on the desktop's sound server, every effect decoded into memory when
// the game starts. After each tick the window hands over the tick's events and the diver's
// oxygen; starting an effect only puts it on a mixing channel, the mixing runs on SDL's own
// audio thread, so the frame timer never waits on the sound.
//
// With no sound device or no sound server, or when the device disappears while playing, the
// game goes on silent and says so once on stderr. One at a time: SDL has one mixer a process.
class Tzvuk {
 public:
  // The effects from the game's sounds/ folder, found as the pictures are.
  Tzvuk();
  // The effects from this folder.
  explicit Tzvuk(const std::string& priecinok);
  ~Tzvuk();
  Tzvuk(const Tzvuk&) = delete;
  Tzvuk& operator=(const Tzvuk&) = delete;

  // A device is open; false once it has been lost.
  bool hra() const { return otvorene_ && !strateny_; }

  // Switched off, nothing sounds and whatever sounded stops at once.
  void zapni(bool zapnuty);
  bool zapnuty() const { return zapnuty_; }
  // Percent of full loudness, 0 to 100.
  void nastavHlasitost(int percent);
  int hlasitost() const { return hlasitost_; }
  // A paused game holds its sounds where they are.
  void pozastav(bool pozastavene);
  // The quiet loop under water; off unless asked for.
  void zapniOkolie(bool zapnute);

  // After every tick. kyslik: the diver's oxygen, or -1 with no diver.
  void poTiku(const Udalosti& udalosti, bool hraBezi, int32_t kyslik);

 private:
  void okolie(bool znie);
  void otvor(const std::string& priecinok);
  bool skontrolujZariadenie();

  bool otvorene_ = false;
  bool strateny_ = false;
  bool zapnuty_ = true;
  bool okolieZapnute_ = false;
  bool okolieZnie_ = false;
  int hlasitost_ = 100;
  // NAUVIK_ZVUK_ZAZNAM set: every effect chosen is printed on stderr with the moment of its
  // tick (CLOCK_MONOTONIC ns) and whether it was heard, for the tests.
  bool zaznam_ = std::getenv("NAUVIK_ZVUK_ZAZNAM") != nullptr;
  std::array<Mix_Chunk*, pocetEfektov> zvuky_{};
  TvyberZvukov vyber_{std::array<int32_t, pocetEfektov>{}};
};
