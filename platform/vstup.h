#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <bitset>
#include <cstdint>

#include "platform/klavesnica.h"
#include "session/skratky_menu.h"

class QKeyEvent;
class QWidget;

// Virtual-key code of a Qt key (0 for a key the game has no code for). The numeric keypad's
// digits have codes of their own, told apart by the keypad modifier.
uint8_t virtualnyKod(int klavesQt, bool numerickaKlavesnica);
// The Qt keys (with the keypad modifier for the keypad's keys) that give a virtual-key code,
// for a menu's shortcut: Enter is both Return and the keypad's Enter. None for a code no Qt key
// gives; klavesQt is the first, or 0.
QList<int> klavesyQt(uint8_t kod);
int klavesQt(uint8_t kod);
// A menu item's shortcuts as session/skratky_menu.h gives them.
QList<QKeySequence> skratkyPolozky(PolozkaMenu polozka, int hodnota = 0);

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
  // The tick's keys the game controllers hold now; the diver reads what the keyboard or a
  // controller holds.
  void ovladace(uint32_t bity) { klavesnica_.ovladace(bity); }

 protected:
  bool eventFilter(QObject* ciel, QEvent* udalost) override;

 private:
  bool jeOknaHry(QObject* ciel) const;

  void oznam(uint8_t kod);

  QPointer<QWidget> okno_;
  Tklavesnica klavesnica_;
  std::bitset<256> klavesnicaDrzi_;
};
