// The keyboard: Qt keys onto the diver's input states, and every key released while the game
// window is not in front.

#include "platform/vstup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "objects/klavesy.h"
#include "platform/klavesnica.h"
#include "session/virtualne_kody.h"

namespace {

// One row per key, since several keys share a state: K, Up and keypad 8 all give hore.
struct PripadKlavesy {
  Qt::Key klaves;
  bool numericka;
  int stav;  // the input state it turns on
};

// Qt uses the same key code for a digit on the main row and on the keypad; only KeypadModifier
// tells them apart. The last argument marks the event as auto-repeat.
QKeyEvent stlac(Qt::Key k, bool numericka = false, bool opakovana = false) {
  return QKeyEvent(QEvent::KeyPress, k, numericka ? Qt::KeypadModifier : Qt::NoModifier, "",
                   opakovana);
}

QKeyEvent pusti(Qt::Key k, bool numericka = false, bool opakovana = false) {
  return QKeyEvent(QEvent::KeyRelease, k, numericka ? Qt::KeypadModifier : Qt::NoModifier, "",
                   opakovana);
}

TEST(Vstup, every_bound_key_turns_on_its_input_state_and_only_while_it_is_down) {
  const PripadKlavesy pripady[] = {
      {Qt::Key_K, false, Tklavesnica::hore},
      {Qt::Key_Up, false, Tklavesnica::hore},
      {Qt::Key_8, true, Tklavesnica::hore},
      {Qt::Key_J, false, Tklavesnica::dole},
      {Qt::Key_Down, false, Tklavesnica::dole},
      {Qt::Key_2, true, Tklavesnica::dole},
      {Qt::Key_H, false, Tklavesnica::vlavo},
      {Qt::Key_Left, false, Tklavesnica::vlavo},
      {Qt::Key_4, true, Tklavesnica::vlavo},
      {Qt::Key_L, false, Tklavesnica::vpravo},
      {Qt::Key_Right, false, Tklavesnica::vpravo},
      {Qt::Key_6, true, Tklavesnica::vpravo},
      {Qt::Key_Z, false, Tklavesnica::tlacidlo1},
      {Qt::Key_Space, false, Tklavesnica::tlacidlo1},
      {Qt::Key_X, false, Tklavesnica::tlacidlo1 + 1},
      {Qt::Key_Return, false, Tklavesnica::tlacidlo1 + 1},
      {Qt::Key_Enter, true, Tklavesnica::tlacidlo1 + 1},
      {Qt::Key_F2, false, Tklavesnica::tlacidlo1 + 8},
  };
  for (const PripadKlavesy& p : pripady) {
    // A fresh input object for each key, so a state left on by one case cannot hide a fault in the
    // next.
    Tvstup vstup;
    Tklavesnica& k = vstup.klavesnica();
    vstup.spracuj(stlac(p.klaves, p.numericka));
    k.poll();
    // Going through all the states also proves that the key turns on no second one.
    for (int s = 0; s < Tklavesnica::pocetStavov; ++s) {
      EXPECT_EQ(k.stav(s), s == p.stav) << "key " << p.klaves << " state " << s;
    }
    vstup.spracuj(pusti(p.klaves, p.numericka));
    k.poll();
    EXPECT_FALSE(k.stav(p.stav)) << "key " << p.klaves;
  }
}

TEST(Vstup, the_plain_digits_are_not_the_keypad) {
  Tvstup vstup;
  // The same key code with the keypad modifier gives hore in the table above, so the modifier
  // alone makes the difference here.
  vstup.spracuj(stlac(Qt::Key_8));
  vstup.klavesnica().poll();
  EXPECT_FALSE(vstup.klavesnica().stav(Tklavesnica::hore));
}

TEST(Vstup, either_ctrl_key_reads_as_key_17) {
  Tvstup vstup;
  // Qt reports the left and right key alike as Key_Control, so one event stands for both.
  vstup.spracuj(QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier));
  vstup.klavesnica().poll();
  EXPECT_TRUE(vstup.klavesnica().jeDole(vk::ctrl));
  // Equality, not a bit test: no other key may show up in the tick's keys.
  EXPECT_EQ(vstup.klavesnica().klavesyTiku(), kCtrl) << "the diver reads it as the weapon change";
  vstup.spracuj(QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier));
  vstup.klavesnica().poll();
  EXPECT_FALSE(vstup.klavesnica().jeDole(vk::ctrl));
}

TEST(Vstup, auto_repeat_neither_presses_nor_releases) {
  Tvstup vstup;
  Tklavesnica& k = vstup.klavesnica();
  vstup.spracuj(stlac(Qt::Key_Left));
  // While a key is held, Qt may send release and press pairs flagged as repeats. Taking this
  // release at face value would make a held arrow flicker.
  vstup.spracuj(pusti(Qt::Key_Left, false, true));
  vstup.spracuj(stlac(Qt::Key_Left, false, true));
  k.poll();
  EXPECT_TRUE(k.stav(Tklavesnica::vlavo));
  // A repeat with no first press before it must not count as a press either.
  vstup.spracuj(stlac(Qt::Key_Space, false, true));
  k.poll();
  EXPECT_FALSE(k.stav(Tklavesnica::tlacidlo1));
}

TEST(Vstup, an_inactive_window_reads_every_key_released) {
  Tvstup vstup;
  Tklavesnica& k = vstup.klavesnica();
  vstup.spracuj(stlac(Qt::Key_Space));
  vstup.spracuj(stlac(Qt::Key_Up));
  // No release events are sent for the two keys; the switch alone has to clear them.
  vstup.aktivne(false);
  k.poll();
  EXPECT_FALSE(k.stav(Tklavesnica::tlacidlo1));
  EXPECT_FALSE(k.stav(Tklavesnica::hore));
  // Keys held down across the switch do not come back on their own.
  vstup.aktivne(true);
  k.poll();
  EXPECT_FALSE(k.stav(Tklavesnica::hore));
}

// The real path: key events sent to a widget of the window go through the application filter.
class VstupOknaTest : public ::testing::Test {
 protected:
  // The button gets the focus on purpose, as it is the widget that would otherwise react to Space.
  // The final processEvents delivers the pending show and activation events before a test sends
  // its keys.
  VstupOknaTest() {
    okno.setCentralWidget(tlacidlo);
    menu = okno.menuBar()->addMenu("Hra");
    akcia = menu->addAction("Nova");
    QObject::connect(tlacidlo, &QPushButton::clicked, [this] { ++kliknutia; });
    okno.show();
    okno.activateWindow();
    QApplication::setActiveWindow(&okno);
    tlacidlo->setFocus();
    vstup.pripoj(&okno);
    QApplication::processEvents();
  }

  // Declared before vstup, so it is destroyed after it: the input object never outlives the window
  // it is attached to. The window also owns the button, once that is its central widget.
  QMainWindow okno;
  QPushButton* tlacidlo = new QPushButton("OK");
  QMenu* menu = nullptr;
  QAction* akcia = nullptr;
  Tvstup vstup;
  int kliknutia = 0;
};

TEST_F(VstupOknaTest, space_and_arrows_reach_the_game_and_never_a_button) {
  // Checked first, because an inactive window reads its keys as released and the test would then
  // fail for an unrelated reason.
  ASSERT_TRUE(okno.isActiveWindow()) << "the offscreen platform could not activate the window";
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Down}) {
    QKeyEvent dole = stlac(k);
    QApplication::sendEvent(tlacidlo, &dole);
    // The release matters: a push button clicks when Space comes up, not when it goes down.
    QKeyEvent hore = pusti(k);
    QApplication::sendEvent(tlacidlo, &hore);
  }
  EXPECT_EQ(kliknutia, 0);

  // Pressed again without a release, to show that the key is passed to the game and not merely
  // swallowed.
  QKeyEvent dole = stlac(Qt::Key_Space);
  QApplication::sendEvent(tlacidlo, &dole);
  vstup.klavesnica().poll();
  EXPECT_TRUE(vstup.klavesnica().stav(Tklavesnica::tlacidlo1));
}

TEST_F(VstupOknaTest, the_window_losing_its_place_in_front_releases_every_key) {
  ASSERT_TRUE(okno.isActiveWindow());
  QKeyEvent dole = stlac(Qt::Key_Right);
  QApplication::sendEvent(tlacidlo, &dole);
  // Right is still down at this point. The event is sent straight to the window, so the test does
  // not rely on a window manager to move the focus.
  QEvent odchod(QEvent::WindowDeactivate);
  QApplication::sendEvent(&okno, &odchod);
  vstup.klavesnica().poll();
  EXPECT_FALSE(vstup.klavesnica().stav(Tklavesnica::vpravo));
}

}  // namespace
