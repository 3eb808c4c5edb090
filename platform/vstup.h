#pragma once

#include <QObject>
#include <QPointer>
#include <bitset>
#include <cstdint>

#include "platform/klavesnica.h"

class QKeyEvent;
class QWidget;

// Virtual-key code of a Qt key (0 for a key the game has no code for). The numeric keypad's
// digits have codes of their own, told apart by the keypad modifier.
uint8_t virtualnyKod(int klavesQt, bool numerickaKlavesnica);
// The Qt key (with the keypad modifier for the keypad's keys) of a virtual-key code, for a
// menu's shortcut; 0 for a code no Qt key gives.
int klavesQt(uint8_t kod);

// The keyboard input of the game window: watches the application's key events, feeds the
// keyboard the diver reads, and lets every key read as released while the window is not the
// active window (another window in front, the About window, focus lost).
class Tvstup : public QObject {
 public:
  explicit Tvstup(QObject* rodic = nullptr);

  // Starts watching the keys for this window.
  void pripoj(QWidget* okno);

  Tklavesnica& klavesnica() { return klavesnica_; }

  // A key event addressed to the window; returns true when it is a game key the window's
  // menus and buttons must not see.
  bool spracuj(const QKeyEvent& udalost);
  // The window became active or stopped being active.
  void aktivne(bool aktivne);
  // A gamepad holds a key's code down or lets it go; the diver reads a key as down while the
  // keyboard or a gamepad holds it.
  void klavesaGamepadu(uint8_t kod, bool dole);

 protected:
  bool eventFilter(QObject* ciel, QEvent* udalost) override;

 private:
  bool jeOknaHry(QObject* ciel) const;

  void oznam(uint8_t kod);

  QPointer<QWidget> okno_;
  Tklavesnica klavesnica_;
  std::bitset<256> klavesnicaDrzi_;
  std::bitset<256> gamepadDrzi_;
};
