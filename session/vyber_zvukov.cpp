#include "session/vyber_zvukov.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, pocetEfektov> subory = {
    "ponor.wav",
    "vynorenie.wav",
    "zdvihnutie.wav",
    "pustenie.wav",
    "dorucenie1.wav",
    "dorucenie2.wav",
    "dorucenie3.wav",
    "hod_harpuny.wav",
    "zasah_harpuny.wav",
    "uhryznutie.wav",
    "zjedenie_ryby.wav",
    "neviditelnost_zap.wav",
    "neviditelnost_vyp.wav",
    "kyslik.wav",
    "strata_zivota.wav",
    "level_hotovy.wav",
    "koniec_hry.wav",
    "okolie.wav",
};

// A treasure is worth 0 to 9: the richer, the brighter the chime at the boat.
Efekt dorucenie(int32_t hodnota) {
  if (hodnota >= 7) return Efekt::dorucenieBohate;
  if (hodnota >= 4) return Efekt::dorucenieStredne;
  return Efekt::dorucenieMale;
}

bool je(const Udalosti& udalosti, Udalost::Druh druh) {
  return std::any_of(udalosti.begin(), udalosti.end(),
                     [druh](const Udalost& u) { return u.druh == druh; });
}

}  // namespace

const char* suborEfektu(Efekt efekt) {
  return subory[static_cast<int>(efekt)];
}

int32_t odstupPipnuti(int32_t kyslik) {
  // About 0.9 s between beeps just under a quarter, 0.18 s when the oxygen is gone.
  return 12 + std::clamp(kyslik, 0, kyslikVarovanie) * 48 / kyslikVarovanie;
}

TvyberZvukov::TvyberZvukov(const std::array<int32_t, pocetEfektov>& dlzkaVTikoch, int maxKopii)
    : dlzka_(dlzkaVTikoch), maxKopii_(maxKopii) {
  for (int32_t& d : dlzka_) d = std::max(d, 1);
  for (auto& d : dozneju_) d.reserve(maxKopii_);
  vysledok_.spusti.reserve(pocetEfektov);
}

void TvyberZvukov::spusti(Efekt efekt) {
  std::vector<Efekt>& s = vysledok_.spusti;
  if (std::find(s.begin(), s.end(), efekt) != s.end()) return;
  std::vector<int64_t>& kopie = dozneju_[static_cast<int>(efekt)];
  std::erase_if(kopie, [this](int64_t koniec) { return koniec <= tik_; });
  if (static_cast<int>(kopie.size()) >= maxKopii_) return;
  kopie.push_back(tik_ + dlzka_[static_cast<int>(efekt)]);
  s.push_back(efekt);
}

const TvyberZvukov::Tik& TvyberZvukov::poTiku(const Udalosti& udalosti, bool hraBezi,
                                              int32_t kyslik) {
  ++tik_;
  vysledok_.spusti.clear();
  // The bigger news of a tick covers the smaller: the last life lost is the game's end, the
  // last treasure delivered completes the level.
  const bool koniec = je(udalosti, Udalost::Druh::koniecHry);
  const bool hotovo = je(udalosti, Udalost::Druh::levelHotovy);
  for (const Udalost& u : udalosti) {
    // The demonstration plays itself silently; only the end of a game is heard after it.
    if (!hraBezi && u.druh != Udalost::Druh::koniecHry) continue;
    switch (u.druh) {
      case Udalost::Druh::ponor:
        spusti(Efekt::ponor);
        break;
      case Udalost::Druh::vynorenie:
        spusti(Efekt::vynorenie);
        break;
      case Udalost::Druh::zdvihnutiePokladu:
        spusti(Efekt::zdvihnutie);
        break;
      case Udalost::Druh::pusteniePokladu:
        spusti(Efekt::pustenie);
        break;
      case Udalost::Druh::dorucenie:
        if (!hotovo) spusti(dorucenie(u.hodnota));
        break;
      case Udalost::Druh::hodHarpuny:
        spusti(Efekt::hodHarpuny);
        break;
      case Udalost::Druh::zasahHarpuny:
        spusti(Efekt::zasahHarpuny);
        break;
      case Udalost::Druh::uhryznutie:
        spusti(Efekt::uhryznutie);
        break;
      case Udalost::Druh::zjedenieRyby:
        spusti(Efekt::zjedenieRyby);
        break;
      case Udalost::Druh::neviditelnostZap:
        spusti(Efekt::neviditelnostZap);
        break;
      case Udalost::Druh::neviditelnostVyp:
        spusti(Efekt::neviditelnostVyp);
        break;
      case Udalost::Druh::strataZivota:
        if (!koniec) spusti(Efekt::strataZivota);
        break;
      case Udalost::Druh::levelHotovy:
        spusti(Efekt::levelHotovy);
        break;
      case Udalost::Druh::koniecHry:
        spusti(Efekt::koniecHry);
        break;
      // A game starting makes no sound of its own; the warning follows the oxygen itself.
      case Udalost::Druh::novaHra:
      case Udalost::Druh::dochadzaKyslik:
        break;
    }
  }

  // Under water the oxygen falls every tick, above the surface it refills; at nothing it
  // stays at nothing, under water.
  const bool podVodou =
      hraBezi && kyslik >= 0 && predKyslik_ >= 0 && (kyslik < predKyslik_ || kyslik == 0);
  predKyslik_ = kyslik;
  vysledok_.podVodou = podVodou;
  if (podVodou && kyslik < kyslikVarovanie) {
    if (tik_ >= dalsiePipnutie_) {
      spusti(Efekt::kyslik);
      dalsiePipnutie_ = tik_ + odstupPipnuti(kyslik);
    }
  } else {
    dalsiePipnutie_ = 0;  // the next time it runs low, the first beep comes at once
  }
  return vysledok_;
}
