/*
 * Builds a Tzaznam while a game is played. predTikom stores the input under the recording's own
 * tick count, poTiku adds a state when an event changed something, and odovzdaj closes the
 * recording and gives it away. An empty zaznam_ means that nothing is being recorded, and ticks
 * then pass unnoted.
 */
#include "replay/nahravac.h"

#include <algorithm>
#include <utility>

#include "scene/scena.h"

std::optional<Tzaznam> Tnahravac::predTikom(const Tscena& s, const TvstupTiku& vstup) {
  std::optional<Tzaznam> hotovy;
  const bool novaHra = std::any_of(vstup.prikazy.begin(), vstup.prikazy.end(),
                                   [](const Prikaz& p) { return p.druh == Prikaz::Druh::nova; });
  if (novaHra) {
    // Must come before tik_ and zaznam_ are replaced below: the old game ends with its own tick
    // count.
    hotovy = ukonci(s, Tzaznam::Koniec::nova);
    Tzaznam z;
    z.semienko = s.semienkoGeneratora();
    z.obtiaznost = s.obtiaznost;
    z.skryvaju = s.prekazkySkryvaju;
    z.skore = s.skore;
    z.zivoty = s.zivoty;
    z.zomrel = s.hracZomrel;
    zaznam_ = std::move(z);
    tik_ = 0;
    klavesy_ = 0;
  }
  if (!zaznam_) return hotovy;

  ++tik_;
  // Commands get the recording's tick in place of their own. The one that started this game is
  // kept too, at tick 1.
  for (Prikaz p : vstup.prikazy) {
    p.tik = tik_;
    zaznam_->prikazy.push_back(p);
  }
  // Only changes are stored: a key held for 100 ticks makes one command when pressed and one when
  // released.
  if (vstup.klavesy != klavesy_) {
    zaznam_->prikazy.push_back(
        {.tik = tik_, .druh = Prikaz::Druh::klavesy, .klavesy = vstup.klavesy});
    klavesy_ = vstup.klavesy;
  }
  return hotovy;
}

std::optional<Tzaznam> Tnahravac::poTiku(const Tscena& s) {
  if (!zaznam_) return std::nullopt;
  bool zmena = false;
  for (const Udalost& u : s.udalosti()) {
    switch (u.druh) {
      case Udalost::Druh::koniecHry: {
        // Returns without adding to body, even if the same tick also lost a life; the end state
        // stands for that tick.
        return odovzdaj({tik_, u.hodnota, 0, u.hodnota2}, Tzaznam::Koniec::koniecHry);
      }
      case Udalost::Druh::dorucenie:
      case Udalost::Druh::strataZivota:
      case Udalost::Druh::levelHotovy:
        zmena = true;
        break;
      default:
        break;
    }
  }
  if (zmena) zaznam_->body.push_back({tik_, s.level, s.zivoty, s.skore});
  return std::nullopt;
}

std::optional<Tzaznam> Tnahravac::ukonci(const Tscena& s, Tzaznam::Koniec ako) {
  if (!zaznam_) return std::nullopt;
  return odovzdaj({tik_, s.level, s.zivoty, s.skore}, ako);
}

std::optional<Tzaznam> Tnahravac::doteraz(const Tscena& s, Tzaznam::Koniec ako) const {
  if (!zaznam_) return std::nullopt;
  std::optional<Tzaznam> kopia = zaznam_;
  kopia->koniec = {tik_, s.level, s.zivoty, s.skore};
  kopia->ako = ako;
  return kopia;
}

std::optional<Tzaznam> Tnahravac::odovzdaj(Tzaznam::Stav koniec, Tzaznam::Koniec ako) {
  // Callers have checked that zaznam_ holds a recording. A moved-from optional still counts as
  // full, so without the reset recording would seem to go on.
  std::optional<Tzaznam> hotovy = std::move(zaznam_);
  zaznam_.reset();
  hotovy->koniec = koniec;
  hotovy->ako = ako;
  return hotovy;
}
