#include "platform/gamepad.h"

#include <SDL.h>

#include <cstdio>

namespace {

constexpr int intervalSOvladacom = 15;
constexpr int intervalBezOvladaca = 250;
// A stick counts as pushed past about a third of its travel.
constexpr int16_t prahPacky = 12000;

constexpr uint8_t vkMedzernik = 0x20;
constexpr uint8_t vkCtrl = 0x11;
constexpr uint8_t vkVlavo = 0x25;
constexpr uint8_t vkHore = 0x26;
constexpr uint8_t vkVpravo = 0x27;
constexpr uint8_t vkDole = 0x28;

SDL_GameController* ovladac(void* p) {
  return static_cast<SDL_GameController*>(p);
}

}  // namespace

Tgamepad::Tgamepad(QObject* rodic) : QObject(rodic) {
  // No SDL window has the focus, so controllers must be read in the background; and the game's
  // own signal handling stays Qt's.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "nauvik: no gamepad support: %s\n", SDL_GetError());
    return;
  }
  sdl_ = true;
  casovac_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, this, [this] { spracuj(); });
  casovac_.start(intervalBezOvladaca);
}

Tgamepad::~Tgamepad() {
  if (!sdl_) return;
  for (auto& [id, o] : ovladace_) SDL_GameControllerClose(ovladac(o));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_Quit();
}

void Tgamepad::spracuj() {
  if (!sdl_) return;
  // Only the controllers' own events: the sound reads its device's from the same queue, and
  // a vanished sound device taken here would never be noticed.
  SDL_PumpEvents();
  SDL_Event u;
  while (SDL_PeepEvents(&u, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1) > 0) {
    switch (u.type) {
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* o = SDL_GameControllerOpen(u.cdevice.which)) {
          const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(o));
          if (ovladace_.count(id) != 0) {
            SDL_GameControllerClose(o);  // already open: the handle is counted, drop ours
          } else {
            ovladace_[id] = o;
          }
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = ovladace_.find(u.cdevice.which); it != ovladace_.end()) {
          SDL_GameControllerClose(ovladac(it->second));
          ovladace_.erase(it);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (u.cbutton.button == SDL_CONTROLLER_BUTTON_START && naStart) naStart();
        if (u.cbutton.button == SDL_CONTROLLER_BUTTON_BACK && naBack) naBack();
        break;
      default:
        break;
    }
  }
  // Nothing else here is anyone's: dropped so the queue does not grow.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_JOYAXISMOTION - 1);
  SDL_FlushEvents(SDL_FINGERDOWN, SDL_AUDIODEVICEREMOVED - 1);
  SDL_FlushEvents(SDL_AUDIODEVICEREMOVED + 1, SDL_LASTEVENT);
  prepocitajKlavesy();
  const int interval = ovladace_.empty() ? intervalBezOvladaca : intervalSOvladacom;
  if (casovac_.interval() != interval) casovac_.start(interval);
}

void Tgamepad::prepocitajKlavesy() {
  std::bitset<256> teraz;
  for (const auto& [id, p] : ovladace_) {
    SDL_GameController* o = ovladac(p);
    const auto tlacidlo = [o](SDL_GameControllerButton b) {
      return SDL_GameControllerGetButton(o, b) != 0;
    };
    const int16_t x = SDL_GameControllerGetAxis(o, SDL_CONTROLLER_AXIS_LEFTX);
    const int16_t y = SDL_GameControllerGetAxis(o, SDL_CONTROLLER_AXIS_LEFTY);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -prahPacky) teraz.set(vkVlavo);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > prahPacky) teraz.set(vkVpravo);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -prahPacky) teraz.set(vkHore);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > prahPacky) teraz.set(vkDole);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_A)) teraz.set(vkMedzernik);
    if (tlacidlo(SDL_CONTROLLER_BUTTON_B) || tlacidlo(SDL_CONTROLLER_BUTTON_X)) teraz.set(vkCtrl);
  }
  const std::bitset<256> zmena = teraz ^ dole_;
  dole_ = teraz;
  if (!naKlavesu || zmena.none()) return;
  for (int kod = 0; kod < 256; ++kod)
    if (zmena.test(kod)) naKlavesu(static_cast<uint8_t>(kod), teraz.test(kod));
}
