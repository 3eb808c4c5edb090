/*
 * Plays a recording again and stops at the first difference from it. Each tick is played in a
 * Prehravac, then its events are searched for a game over or a change of state, and the scene is
 * compared with the next recorded state. dalsiBod walks z.body in step with the ticks. After the
 * last tick the end itself is compared, unless a game over has already settled it.
 */
#include "replay/kontrola.h"

#include "replay/prehravac.h"
#include "replay/zaznam.h"

namespace {

std::string popis(const Tzaznam::Stav& s) {
  return "level " + std::to_string(s.level) + ", lives " + std::to_string(s.zivoty) + ", score " +
         std::to_string(s.skore);
}

VysledokKontroly rozchod(int64_t tik, const std::string& co) {
  return {false, false, tik, "went apart at tick " + std::to_string(tik) + ": " + co};
}

}  // namespace

VysledokKontroly skontrolujZaznam(const Tzaznam& z, const PokracovatKontrolu& pokracovat) {
  if (z.pravidla != verziaPravidiel) {
    return {false, true, 0,
            "recorded with other rules (version " + std::to_string(z.pravidla) +
                ", this game plays version " + std::to_string(verziaPravidiel) + ")"};
  }
  Prehravac hra(z);
  const Tscena& s = hra.scena();
  size_t dalsiBod = 0;
  for (int64_t t = 1; t <= z.koniec.tik; ++t) {
    // Asked before tick t is played, so the result names the tick before: a refusal at 1024 gives
    // tik 1023.
    if (pokracovat && t % kontrolaPokracovania == 0 && !pokracovat(t)) {
      return {false, false, t - 1, "stopped at tick " + std::to_string(t - 1), true};
    }
    hra.tik();
    const Tzaznam::Stav teraz{t, s.level, s.zivoty, s.skore};
    bool zmena = false;
    for (const Udalost& u : s.udalosti()) {
      if (u.druh == Udalost::Druh::koniecHry) {
        // The final state comes from the event, with lives 0, just as Tnahravac::poTiku records
        // it; otherwise the two could not be compared.
        const Tzaznam::Stav koniec{t, u.hodnota, 0, u.hodnota2};
        if (z.ako != Tzaznam::Koniec::koniecHry || t != z.koniec.tik) {
          return rozchod(t, "game over at " + popis(koniec) +
                                ", but the recording goes on to tick " +
                                std::to_string(z.koniec.tik));
        }
        if (koniec != z.koniec) {
          return rozchod(t, "game over at " + popis(koniec) + ", recorded " + popis(z.koniec));
        }
        return {true, false, t, "ok: game over at tick " + std::to_string(t) + ", " + popis(koniec)};
      }
      zmena = zmena || u.druh == Udalost::Druh::dorucenie ||
              u.druh == Udalost::Druh::strataZivota || u.druh == Udalost::Druh::levelHotovy;
    }
    const bool zaznamenany = dalsiBod < z.body.size() && z.body[dalsiBod].tik == t;
    if (zaznamenany && z.body[dalsiBod] != teraz) {
      return rozchod(t, popis(teraz) + ", recorded " + popis(z.body[dalsiBod]));
    }
    // Changes and recorded states must pair up tick for tick, so either one without the other is a
    // divergence. In the second message zaznamenany is true, so z.body[dalsiBod] exists.
    if (zmena != zaznamenany) {
      return rozchod(t, zmena ? popis(teraz) + ", the recording has no change here"
                              : "no change, recorded " + popis(z.body[dalsiBod]));
    }
    if (zaznamenany) ++dalsiBod;
  }
  if (z.ako == Tzaznam::Koniec::koniecHry) {
    return rozchod(z.koniec.tik, "no game over, " + popis({0, s.level, s.zivoty, s.skore}));
  }
  // A recording ended by quitting or by a new game has no game over event, so the scene after the
  // last tick is compared instead. With an end at tick 0 the loop is skipped and this is the
  // starting state.
  const Tzaznam::Stav koniec{z.koniec.tik, s.level, s.zivoty, s.skore};
  if (koniec != z.koniec)
    return rozchod(z.koniec.tik, popis(koniec) + ", recorded " + popis(z.koniec));
  return {true, false, z.koniec.tik, "ok: tick " + std::to_string(z.koniec.tik) + ", " + popis(koniec)};
}
