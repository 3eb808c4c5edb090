#pragma once

#include <QObject>
#include <QTimer>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>

// Game controllers through SDL's game controller API (SDL for input only: no SDL window). The
// left stick and the d-pad read as the arrow keys, A as Space (the action key), B and X as Ctrl
// (change weapon); Start and Back are reported as presses. Controllers may come and go while
// the game runs. Without SDL's controller support the game simply has no gamepad.
class Tgamepad : public QObject {
 public:
  explicit Tgamepad(QObject* rodic = nullptr);
  ~Tgamepad() override;
  Tgamepad(const Tgamepad&) = delete;
  Tgamepad& operator=(const Tgamepad&) = delete;

  // A virtual-key code the controllers now hold down, or let go.
  std::function<void(uint8_t kod, bool dole)> naKlavesu;
  std::function<void()> naStart;
  std::function<void()> naBack;

  bool dostupny() const { return sdl_; }
  int pocetOvladacov() const { return static_cast<int>(ovladace_.size()); }

  // Reads what the controllers did since the last call. SDL offers no descriptor to wait on,
  // so a timer calls this: each frame while a controller is there, a few times a second
  // otherwise (to notice one being plugged in).
  void spracuj();

 private:
  void prepocitajKlavesy();

  QTimer casovac_;
  bool sdl_ = false;
  std::map<int32_t, void*> ovladace_;  // SDL joystick id -> SDL_GameController
  std::bitset<256> dole_;
};
