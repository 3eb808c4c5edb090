/*
 * Drives the scene tick by tick, either from the player's input or from a replay. Commands gather
 * in fronta_ until tik passes them on with the keys; while a replay is watched its reader supplies
 * the input instead, and the recorder is not called. Recordings that end go through uchovaj to
 * zaznamy_, which is borrowed and must outlive the session, or to hotove_ when there is none.
 */
#include "session/relacia.h"

#include <utility>

#include "replay/zaciatok_zaznamu.h"

Trelacia::Trelacia(std::unique_ptr<Tscena> s, TzaznamyHier* zaznamy)
    : scena_(std::move(s)), zaznamy_(zaznamy) {
  scena_->novyLevel(0);
}

Trelacia::~Trelacia() = default;

void Trelacia::prikaz(Prikaz p) {
  // The new game takes the scene over itself, so no return to the demonstration is queued.
  if (p.druh == Prikaz::Druh::nova && sledovanie_) skonciSledovanie(false);
  fronta_.push_back(p);
}

void Trelacia::tik(uint32_t klavesy) {
  koniecHry_.reset();
  otazkaNaMeno_.reset();
  vstup_ = {};
  // Counted down before this tick's game over is looked at, so a game ending in tick T sets 133
  // and the question comes in tick T + 133. Another game over in between replaces the waiting one
  // and starts the count again.
  if (cakajuciKoniec_ && --tikyDoOtazky_ <= 0) {
    otazkaNaMeno_ = std::move(cakajuciKoniec_);
    cakajuciKoniec_.reset();
  }
  if (sledovanie_) {
    // The recording moves the diver; the player's keys and commands wait for its end.
    vstup_ = sledovanie_->citac.dalsi();
  } else {
    vstup_.klavesy = klavesy;
    vstup_.prikazy.swap(fronta_);
  }
  ++tiky_;
  // Must come before odohrajTik, since the recorder needs the scene as it stood before this input
  // changed it.
  if (!sledovanie_) uchovaj(nahravac_.predTikom(*scena_, vstup_));
  odohrajTik(*scena_, vstup_);
  if (vstup_.klavesy != 0) oznamy_.zrusKoniecHry();
  oznamy_.poTiku(scena_->udalosti());

  if (sledovanie_) {
    StavSledovania s{false, sledovanie_->citac.tiky(), scena_->level, scena_->zivoty,
                     scena_->skore};
    // At a game over the level and score are taken from the event, not from the scene, and the
    // lives are put at 0.
    for (const Udalost& u : scena_->udalosti()) {
      if (u.druh == Udalost::Druh::koniecHry) s = {false, s.tik, u.hodnota, 0, u.hodnota2};
    }
    s.dohrane = s.tik >= sledovanie_->poslednyTik;
    stavSledovania_ = s;
    if (s.dohrane) skonciSledovanie(true);
  } else {
    std::optional<Tzaznam> hotovy = nahravac_.poTiku(*scena_);
    if (hotovy && hotovy->ako == Tzaznam::Koniec::koniecHry) {
      // The recording is copied into k first, because uchovaj then takes hotovy away.
      KoniecHry k{hotovy->koniec.skore, hotovy->koniec.level, scena_->obtiaznost, *hotovy, {}};
      k.menoZaznamu = uchovaj(std::move(hotovy));
      koniecHry_ = k;
      cakajuciKoniec_ = std::move(k);
      tikyDoOtazky_ = tikyDoOtazkyNaMeno;
    } else {
      uchovaj(std::move(hotovy));
    }
  }

}

void Trelacia::tik(const TvstupTiku& vstup) {
  for (const Prikaz& p : vstup.prikazy) prikaz(p);
  tik(vstup.klavesy);
}

void Trelacia::sleduj(const Tzaznam& z, std::string popis) {
  oznamy_.sledovanie(true, std::move(popis));
  if (!sledovanie_) {
    // Watching ends the game being played; its replay is kept as it stands.
    uchovaj(nahravac_.ukonci(*scena_));
    // Done only when going from play to watching. A replay begun during another keeps the settings
    // saved at first, as those are the player's own.
    sledovanie_.emplace(Sledovanie{TcitacPrikazov(), 0, scena_->obtiaznost,
                                   scena_->prekazkySkryvaju});
  }
  sledovanie_->citac = TcitacPrikazov(z.prikazy);
  sledovanie_->poslednyTik = z.koniec.tik;
  stavSledovania_ = StavSledovania{};
  nastavZaciatokZaznamu(*scena_, z);
}

void Trelacia::skonciSledovanie(bool doDemonstracie) {
  scena_->obtiaznost = sledovanie_->obtiaznost;
  scena_->prekazkySkryvaju = sledovanie_->prekazkySkryvaju;
  sledovanie_.reset();
  oznamy_.sledovanie(false);
  // A replay that ends before its game is over still hands the sea back to the demonstration.
  if (doDemonstracie && scena_->hraBezi) {
    // Put at the front, so that it runs before the commands that waited out the replay.
    fronta_.insert(fronta_.begin(), {.druh = Prikaz::Druh::level, .hodnota = 0});
  }
}

void Trelacia::ulozDoteraz() {
  if (sledovanie_) return;
  const std::string nahrad = rozohrana_;
  std::optional<Tzaznam> doteraz = nahravac_.doteraz(*scena_);
  if (!doteraz) return;
  if (zaznamy_ == nullptr) {
    hotove_.push_back(std::move(*doteraz));
    return;
  }
  const std::string meno = zaznamy_->uloz(zapisZaznam(*doteraz), chybaUkladania_, nahrad);
  // A failed save keeps the earlier name, so the next one still replaces that part.
  if (!meno.empty()) rozohrana_ = meno;
}

void Trelacia::ukonci() {
  if (!sledovanie_) uchovaj(nahravac_.ukonci(*scena_));
}

std::vector<Tzaznam> Trelacia::zoberHotove() {
  return std::exchange(hotove_, {});
}

std::string Trelacia::uchovaj(std::optional<Tzaznam> zaznam) {
  // Leaves before rozohrana_ is touched: tik calls this with nothing in ordinary ticks, and the
  // name must last until a game really ends.
  if (!zaznam) return {};
  if (zaznamy_ == nullptr) {
    hotove_.push_back(std::move(*zaznam));
    return {};
  }
  // The first game finished after a part of it was kept takes that part's name.
  const std::string nahrad = std::exchange(rozohrana_, {});
  return zaznamy_->uloz(zapisZaznam(*zaznam), chybaUkladania_, nahrad);
}
