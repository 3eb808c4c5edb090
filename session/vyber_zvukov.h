#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scene/udalosti.h"

// Every sound the game plays; each has its file in sounds/.
enum class Efekt : uint8_t {
  ponor,
  vynorenie,
  zdvihnutie,
  pustenie,
  dorucenieMale,
  dorucenieStredne,
  dorucenieBohate,
  hodHarpuny,
  zasahHarpuny,
  uhryznutie,
  zjedenieRyby,
  neviditelnostZap,
  neviditelnostVyp,
  kyslik,
  strataZivota,
  levelHotovy,
  koniecHry,
  okolie,  // the quiet loop under water
};
constexpr int pocetEfektov = static_cast<int>(Efekt::okolie) + 1;

// The file of an effect under sounds/.
const char* suborEfektu(Efekt efekt);

// Below this much oxygen (a quarter) the warning beeps.
constexpr int32_t kyslikVarovanie = 500;
// Ticks from a warning beep at this much oxygen to the next: slower near a quarter, fast when
// empty.
int32_t odstupPipnuti(int32_t kyslik);

// Decides after every tick which sounds start, from the tick's events and the diver's oxygen.
// Knows nothing of the sound device: the player asks, then plays. In one tick an effect starts
// at most once, and no more than maxKopii copies of one effect sound at a time (a copy counts
// as sounding for its length in ticks), so many events together never stack into a blast.
class TvyberZvukov {
 public:
  struct Tik {
    std::vector<Efekt> spusti;  // the effects to start now
    bool podVodou = false;      // the diver is under water in a game: the ambient loop's time
  };

  // dlzkaVTikoch: how many ticks each effect lasts (at least 1).
  explicit TvyberZvukov(const std::array<int32_t, pocetEfektov>& dlzkaVTikoch, int maxKopii = 2);

  // One tick: its events, whether a game is on (the demonstration is silent), and the diver's
  // oxygen after the tick (-1 with no diver). The result lasts until the next call.
  const Tik& poTiku(const Udalosti& udalosti, bool hraBezi, int32_t kyslik);

 private:
  void spusti(Efekt efekt);

  std::array<int32_t, pocetEfektov> dlzka_;
  int maxKopii_;
  int64_t tik_ = 0;
  // For each effect, the ticks at which its copies stop sounding.
  std::array<std::vector<int64_t>, pocetEfektov> dozneju_;
  int32_t predKyslik_ = -1;
  int64_t dalsiePipnutie_ = 0;  // the tick of the next warning beep
  Tik vysledok_;
};
