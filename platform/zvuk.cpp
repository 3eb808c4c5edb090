#include "platform/zvuk.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/priecinok_dat.h"

namespace {

// 512 frames at 44.1 kHz: a mixing buffer of 11.6 ms, so an effect is heard within about two
// buffers of the tick that started it.
constexpr int vzorkovanie = 44100;
constexpr int buffer = 512;
constexpr int kanalOkolia = 0;  // reserved: the loop never takes an effect's channel
constexpr int maxKopii = 2;
constexpr double dlzkaTiku = 0.015;  // s, the frame timer's interval

// ALSA writes every step of a failed attempt to stderr; the one line that matters is ours.
void tichaAlsa(const char*, int, const char*, int, const char*, ...) {}

void nemy(const char* preco) {
  std::fprintf(stderr, "nauvik: no sound (%s); the game goes on silent\n", preco);
}

int64_t teraz() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

}  // namespace

Tzvuk::Tzvuk() {
  std::string priecinok;
  try {
    priecinok = najdiPriecinokDat("sounds").string();
  } catch (const TchybaPriecinkaDat& chyba) {
    nemy(chyba.what());
    return;
  }
  otvor(priecinok);
}

Tzvuk::Tzvuk(const std::string& priecinok) {
  otvor(priecinok);
}

void Tzvuk::otvor(const std::string& priecinok) {
  snd_lib_error_set_handler(tichaAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    nemy(SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(vzorkovanie, MIX_DEFAULT_FORMAT, 2, buffer) != 0) {
    nemy(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  otvorene_ = true;
  Mix_AllocateChannels(1 + pocetEfektov * maxKopii);
  Mix_ReserveChannels(1);

  // Every effect decoded once, here, into the device's own format.
  int frekvencia = vzorkovanie, kanaly = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  Mix_QuerySpec(&frekvencia, &format, &kanaly);
  const double bajtovZaSekundu = double(frekvencia) * kanaly * (SDL_AUDIO_BITSIZE(format) / 8);
  std::array<int32_t, pocetEfektov> dlzky{};
  std::string chyby;
  for (int i = 0; i < pocetEfektov; ++i) {
    const std::string cesta = priecinok + "/" + suborEfektu(static_cast<Efekt>(i));
    SDL_RWops* subor = SDL_RWFromFile(cesta.c_str(), "rb");
    zvuky_[i] = subor != nullptr ? Mix_LoadWAV_RW(subor, 1) : nullptr;
    if (zvuky_[i] == nullptr) {
      // That one effect stays silent; the message names every file that failed, on one line.
      chyby += (chyby.empty() ? "" : "; ") + cesta + ": " +
               (subor != nullptr ? Mix_GetError() : std::strerror(errno));
      continue;
    }
    dlzky[i] = static_cast<int32_t>(std::ceil(zvuky_[i]->alen / bajtovZaSekundu / dlzkaTiku));
  }
  if (!chyby.empty()) std::fprintf(stderr, "nauvik: sounds not loaded: %s\n", chyby.c_str());
  vyber_ = TvyberZvukov(dlzky, maxKopii);
  nastavHlasitost(hlasitost_);
}

Tzvuk::~Tzvuk() {
  if (!otvorene_) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* z : zvuky_) {
    if (z != nullptr) Mix_FreeChunk(z);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Tzvuk::zapni(bool zapnuty) {
  zapnuty_ = zapnuty;
  if (!zapnuty_ && hra()) {
    Mix_HaltChannel(-1);
    okolieZnie_ = false;
  }
}

void Tzvuk::nastavHlasitost(int percent) {
  hlasitost_ = std::clamp(percent, 0, 100);
  if (otvorene_) Mix_MasterVolume(hlasitost_ * MIX_MAX_VOLUME / 100);
}

void Tzvuk::pozastav(bool pozastavene) {
  if (!hra()) return;
  if (pozastavene) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void Tzvuk::zapniOkolie(bool zapnute) {
  okolieZapnute_ = zapnute;
  if (!zapnute) okolie(false);
}

bool Tzvuk::skontrolujZariadenie() {
  if (strateny_) return false;
  // SDL reports a vanished device as an event; it is read here, without pumping anything else.
  SDL_Event e;
  if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) > 0 &&
      e.adevice.iscapture == 0) {
    strateny_ = true;
    std::fprintf(stderr, "nauvik: the sound device is gone; the game goes on silent\n");
    return false;
  }
  return true;
}

void Tzvuk::poTiku(const Udalosti& udalosti, bool hraBezi, int32_t kyslik) {
  const int64_t cas = zaznam_ ? teraz() : 0;
  // The choice runs even when silent, so the oxygen warning keeps its rhythm.
  const TvyberZvukov::Tik& tik = vyber_.poTiku(udalosti, hraBezi, kyslik);
  const bool pocut = otvorene_ && zapnuty_ && skontrolujZariadenie();
  for (Efekt efekt : tik.spusti) {
    Mix_Chunk* zvuk = zvuky_[static_cast<int>(efekt)];
    if (pocut && zvuk != nullptr) Mix_PlayChannel(-1, zvuk, 0);
    if (zaznam_) {
      std::fprintf(stderr, "zvuk %s %" PRId64 " %s\n", suborEfektu(efekt), cas,
                   pocut ? "hra" : "ticho");
    }
  }
  if (pocut) okolie(okolieZapnute_ && tik.podVodou);
}

void Tzvuk::okolie(bool znie) {
  if (znie == okolieZnie_ || !hra()) return;
  okolieZnie_ = znie;
  Mix_Chunk* slucka = zvuky_[static_cast<int>(Efekt::okolie)];
  if (slucka == nullptr) return;
  if (znie) {
    Mix_FadeInChannel(kanalOkolia, slucka, -1, 400);
  } else {
    Mix_FadeOutChannel(kanalOkolia, 300);
  }
}
