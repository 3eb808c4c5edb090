// A gamepad in the real window, through SDL's virtual controller (no hardware): plugged in while
// the game runs, Back starts a game, the d-pad and the stick move the diver, Start pauses, and
// unplugging it is noticed. On Qt's offscreen platform.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "app/about.h"
#include "app/nauvik.h"
#include "objects/hrac.h"
#include "objects/klavesy.h"
#include "platform/gamepad.h"
#include "scene/scena.h"
#include "tests/cakanie_qt.h"

namespace {

// Down and up are 100 ms apart so that the window, which reads the controller by itself while the
// test waits, sees each state; without the first wait a press could begin and end between two
// readings and go unnoticed.
void stlac(SDL_Joystick* j, SDL_GameControllerButton b) {
  SDL_JoystickSetVirtualButton(j, b, 1);
  pockaj(100);
  SDL_JoystickSetVirtualButton(j, b, 0);
  pockaj(100);
}

TEST(Gamepad, a_virtual_controller_starts_a_game_moves_the_diver_and_pauses) {
  QTemporaryDir domov;
  ASSERT_TRUE(domov.isValid());
  // Set before the window is made, so that the settings and data it looks for are under the
  // temporary directory and not the user's own.
  qputenv("XDG_CONFIG_HOME", domov.filePath("config").toUtf8());
  qputenv("XDG_DATA_HOME", domov.filePath("data").toUtf8());
  // QFile::open creates the file but not its directories.
  QDir().mkpath(domov.filePath("config/nauvik"));
  {
    // The inner block closes and flushes the file before the window can read it.
    QFile f(domov.filePath("config/nauvik/nauvik.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing else competes for the offscreen platform's focus: no pause when away. Back starts
    // a game at once: how to play counts as read.
    f.write("[obrazovka]\nmierka=1\npauzaKedNeaktivne=false\n[navod]\nukazany=true\n");
  }
  QDir::setCurrent(NAUVIK_KOREN);  // the pictures

  TForm1 okno;
  Form1 = &okno;
  // Declared after okno and so destroyed before it: the pointer it is handed stays valid for its
  // whole life.
  TAboutBox oHre(&okno);
  AboutBox = &oHre;
  okno.show();
  okno.activateWindow();
  ASSERT_TRUE(pockajNa([&] { return okno.isActiveWindow(); }));
  ASSERT_TRUE(okno.gamepad.dostupny());
  ASSERT_NE(okno.scenaHry(), nullptr);
  EXPECT_FALSE(okno.scenaHry()->hraBezi) << "the demonstration first";

  // Plugged in while the game runs.
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's own handle, needed to set the virtual buttons and axes.
  SDL_Joystick* j = SDL_JoystickOpen(index);
  ASSERT_NE(j, nullptr) << SDL_GetError();
  EXPECT_TRUE(pockajNa([&] { return okno.gamepad.pocetOvladacov() == 1; }))
      << "the controller was not noticed";

  stlac(j, SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_TRUE(pockajNa([&] { return okno.scenaHry()->hraBezi; })) << "Back starts a game";
  ASSERT_NE(okno.scenaHry()->hrac, nullptr);
  pockaj(300);

  const double x0 = okno.scenaHry()->hrac->x;
  const double y0 = okno.scenaHry()->hrac->y;
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  pockaj(400);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  const double y1 = okno.scenaHry()->hrac->y;
  // y grows downwards, so a deeper diver has the larger y.
  EXPECT_GT(y1, y0 + 5) << "the d-pad takes the diver down";
  // 32767 is the axis's right end; it goes back to 0 below so that the stick is not still held
  // when the game resumes.
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pockaj(400);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_GT(okno.scenaHry()->hrac->x, x0 + 5) << "the left stick moves him right";

  stlac(j, SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(okno.Pause1->isChecked()) << "Start pauses";
  // Read once the pause holds, so that the exact comparison of doubles below is right: a single
  // step would change x.
  const double x1 = okno.scenaHry()->hrac->x;
  pockaj(200);
  EXPECT_EQ(okno.scenaHry()->hrac->x, x1) << "nothing moves while paused";
  stlac(j, SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(okno.Pause1->isChecked()) << "Start again resumes";

  SDL_JoystickClose(j);
  SDL_JoystickDetachVirtual(index);
  EXPECT_TRUE(pockajNa([&] { return okno.gamepad.pocetOvladacov() == 0; }))
      << "unplugging was not noticed";

  // Cleared while both objects still live, so that the globals never point at destroyed ones.
  AboutBox = nullptr;
  Form1 = nullptr;
}

// The real controller path, button by button: what the window's keyboard is handed.
TEST(Gamepad, b_and_x_change_the_weapon_a_fires_and_the_stick_counts_past_a_third) {
  Tgamepad gamepad;
  ASSERT_TRUE(gamepad.dostupny());
  uint32_t bity = 0;
  std::vector<AkciaHraca> prikazy;
  gamepad.naKlavesy = [&](uint32_t b) { bity = b; };
  gamepad.naPrikaz = [&](AkciaHraca a) { prikazy.push_back(a); };
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* j = SDL_JoystickOpen(index);
  ASSERT_NE(j, nullptr) << SDL_GetError();
  // No window reads this gamepad, so the condition itself must call spracuj for the controller to
  // be noticed.
  ASSERT_TRUE(pockajNa([&] {
    gamepad.spracuj();
    return gamepad.pocetOvladacov() == 1;
  }));
  // The order matters: SDL holds a virtual change back until SDL_JoystickUpdate, and only then can
  // spracuj see it. The result is the last mask handed to naKlavesy.
  const auto po = [&](auto zmen) {
    zmen();
    SDL_JoystickUpdate();
    gamepad.spracuj();
    return bity;
  };
  struct Pripad {
    const char* co;
    SDL_GameControllerButton tlacidlo;
    uint32_t bity;
  };
  for (const Pripad& p :
       {Pripad{"B", SDL_CONTROLLER_BUTTON_B, kCtrl}, Pripad{"X", SDL_CONTROLLER_BUTTON_X, kCtrl},
        Pripad{"A", SDL_CONTROLLER_BUTTON_A, kFire}, Pripad{"Y", SDL_CONTROLLER_BUTTON_Y, 0}}) {
    // Checking the release too means that each button starts from an empty mask.
    EXPECT_EQ(po([&] { SDL_JoystickSetVirtualButton(j, p.tlacidlo, 1); }), p.bity) << p.co;
    EXPECT_EQ(po([&] { SDL_JoystickSetVirtualButton(j, p.tlacidlo, 0); }), 0u) << p.co;
  }
  // The limit is strict: 12000 of 32767 gives nothing, 12001 gives right. The jump to -12001 skips
  // the centre, so right must go as left comes.
  EXPECT_EQ(po([&] { SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 12000); }), 0u);
  EXPECT_EQ(po([&] { SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 12001); }), kVpravo);
  EXPECT_EQ(po([&] { SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -12001); }), kVlavo);
  EXPECT_EQ(po([&] { SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 0); }), 0u);
  // Start is still held while Back is pressed and read, so a held button must not repeat its
  // command.
  po([&] { SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1); });
  po([&] { SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_BACK, 1); });
  po([&] {
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_BACK, 0);
  });
  // The list covers the whole test: the weapon and fire buttons, the stick and the releases must
  // add no command.
  EXPECT_EQ(prikazy, (std::vector<AkciaHraca>{AkciaHraca::pauza, AkciaHraca::novaHra}));
  SDL_JoystickClose(j);
  SDL_JoystickDetachVirtual(index);
}

// The sound learns that its device is gone from SDL's event queue, which the gamepad reads too.
TEST(Gamepad, reading_the_controllers_leaves_the_sound_device_events_in_the_queue) {
  Tgamepad gamepad;
  ASSERT_TRUE(gamepad.dostupny());
  SDL_Event zvuk{};
  zvuk.type = SDL_AUDIODEVICEREMOVED;
  // 1 means queued; 0 would mean an event filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&zvuk), 1) << SDL_GetError();
  SDL_Event iny{};
  iny.type = SDL_USEREVENT;
  ASSERT_EQ(SDL_PushEvent(&iny), 1) << SDL_GetError();
  gamepad.spracuj();
  SDL_Event e;
  // Takes out this type alone, so that the count below finds only what spracuj left of the rest.
  EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED), 1)
      << "the vanished sound device was taken from the queue";
  EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0)
      << "events nobody reads are left to pile up";
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication picks its platform when constructed, so this comes first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacia(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
