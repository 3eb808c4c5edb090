#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>

#include "session/tlacidla_ovladaca.h"

// Game controllers through SDL's game controller API (SDL for input only: no SDL window), their
// buttons doing what session/tlacidla_ovladaca.h says: the tick's keys they hold, and the pause
// and a new game as presses. Controllers may come and go while the game runs. Without SDL's
// controller support the game simply has no gamepad.
class Tgamepad : public QObject {
 public:
  explicit Tgamepad(QObject* rodic = nullptr);
  ~Tgamepad() override;
  Tgamepad(const Tgamepad&) = delete;
  Tgamepad& operator=(const Tgamepad&) = delete;

  // The tick's keys the controllers hold, each time they change.
  std::function<void(uint32_t bity)> naKlavesy;
  // A button of the pause or a new game went down.
  std::function<void(AkciaHraca akcia)> naPrikaz;

  bool dostupny() const { return sdl_; }
  int pocetOvladacov() const { return static_cast<int>(ovladace_.size()); }

  // Reads what the controllers did since the last call. SDL offers no descriptor to wait on,
  // so a timer calls this: each frame while a controller is there, a few times a second
  // otherwise (to notice one being plugged in).
  void spracuj();

 private:
  void precitajOvladace();

  QTimer casovac_;
  bool sdl_ = false;
  std::map<int32_t, void*> ovladace_;  // SDL joystick id -> SDL_GameController
  TcitacOvladacov citac_;
  uint32_t bity_ = 0;
};
