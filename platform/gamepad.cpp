#include "platform/gamepad.h"

#include <SDL.h>

#include <cstdio>

namespace {

constexpr int intervalSOvladacom = 15;
constexpr int intervalBezOvladaca = 250;

// The table names SDL's buttons by their numbers.
static_assert(tlacidlaOvladaca[0].sdl == SDL_CONTROLLER_BUTTON_A);
static_assert(tlacidlaOvladaca[1].sdl == SDL_CONTROLLER_BUTTON_B);
static_assert(tlacidlaOvladaca[2].sdl == SDL_CONTROLLER_BUTTON_X);
static_assert(tlacidlaOvladaca[3].sdl == SDL_CONTROLLER_BUTTON_START);
static_assert(tlacidlaOvladaca[4].sdl == SDL_CONTROLLER_BUTTON_BACK);
static_assert(tlacidlaOvladaca[5].sdl == SDL_CONTROLLER_BUTTON_DPAD_UP);
static_assert(tlacidlaOvladaca[6].sdl == SDL_CONTROLLER_BUTTON_DPAD_DOWN);
static_assert(tlacidlaOvladaca[7].sdl == SDL_CONTROLLER_BUTTON_DPAD_LEFT);
static_assert(tlacidlaOvladaca[8].sdl == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

// An axis from SDL's -32768..32767 to the table's -1..1.
double os(int16_t hodnota) {
  return hodnota / 32767.0;
}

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
      default:
        break;
    }
  }
  // Nothing else here is anyone's: dropped so the queue does not grow.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_JOYAXISMOTION - 1);
  SDL_FlushEvents(SDL_FINGERDOWN, SDL_AUDIODEVICEREMOVED - 1);
  SDL_FlushEvents(SDL_AUDIODEVICEREMOVED + 1, SDL_LASTEVENT);
  precitajOvladace();
  const int interval = ovladace_.empty() ? intervalBezOvladaca : intervalSOvladacom;
  if (casovac_.interval() != interval) casovac_.start(interval);
}

void Tgamepad::precitajOvladace() {
  std::vector<StavOvladaca> stavy;
  for (const auto& [id, p] : ovladace_) {
    SDL_GameController* o = ovladac(p);
    StavOvladaca s;
    for (int i = 0; i < pocetTlacidielOvladaca; ++i) {
      const auto b = static_cast<SDL_GameControllerButton>(tlacidlaOvladaca[i].sdl);
      s.tlacidla.set(i, SDL_GameControllerGetButton(o, b) != 0);
    }
    s.x = os(SDL_GameControllerGetAxis(o, SDL_CONTROLLER_AXIS_LEFTX));
    s.y = os(SDL_GameControllerGetAxis(o, SDL_CONTROLLER_AXIS_LEFTY));
    stavy.push_back(s);
  }
  const TcitacOvladacov::Citanie c = citac_.citaj(stavy);
  if (c.bity != bity_) {
    bity_ = c.bity;
    if (naKlavesy) naKlavesy(bity_);
  }
  for (AkciaHraca a : c.stlacene)
    if (naPrikaz) naPrikaz(a);
}
