/*
 * Picks the main window's scale and corner, trying places in order of preference. A remembered
 * corner is tested on each screen in turn, with the scale worked out anew for that screen; failing
 * that, the first screen gets the classic corner at scale 1, or else a centred window.
 */
#include "okno/umiestnenie_okna.h"

#include <algorithm>

namespace {
constexpr int najvacsiaSkusana = 16;
}

int najvacsiaMierkaOkna(const Tobdlznik& plocha, const std::function<Tobdlznik(int)>& velkostOkna) {
  int najlepsia = 1;
  for (int s = 2; s <= najvacsiaSkusana; ++s) {
    const Tobdlznik o = velkostOkna(s);
    // Stopping at the first misfit relies on sizes not shrinking as s grows. Scale 1 is never
    // tested, so it is returned even when its window is too large.
    if (o.sirka > plocha.sirka || o.vyska > plocha.vyska) break;
    najlepsia = s;
  }
  return najlepsia;
}

TumiestnenieOkna umiestniOkno(const std::vector<Tobdlznik>& obrazovky,
                              const std::function<Tobdlznik(int)>& velkostOkna, int mierka,
                              std::optional<std::pair<int, int>> zapamatana) {
  TumiestnenieOkna u;
  if (obrazovky.empty()) {
    u.mierka = std::max(1, mierka);
    u.x = klasickeX;
    u.y = klasickeY;
    return u;
  }
  const auto mierkaNa = [&](const Tobdlznik& plocha) {
    const int najvacsia = najvacsiaMierkaOkna(plocha, velkostOkna);
    // A wish of 3 where only 2 fits gives 2.
    return mierka > 0 ? std::min(mierka, najvacsia) : najvacsia;
  };

  if (zapamatana) {
    for (const Tobdlznik& plocha : obrazovky) {
      Tobdlznik o = velkostOkna(mierkaNa(plocha));
      o.x = zapamatana->first;
      o.y = zapamatana->second;
      // A window straddling two screens lies wholly on neither, so its remembered corner is
      // dropped.
      if (plocha.obsahuje(o)) return {mierkaNa(plocha), o.x, o.y};
    }
  }

  const Tobdlznik& plocha = obrazovky.front();
  u.mierka = mierkaNa(plocha);
  Tobdlznik o = velkostOkna(u.mierka);
  if (u.mierka == 1) {
    o.x = klasickeX;
    o.y = klasickeY;
    if (plocha.obsahuje(o)) return {1, o.x, o.y};
  }
  // Centred; a window larger than the area keeps its top-left corner (and title bar) on it.
  u.x = plocha.x + std::max(0, (plocha.sirka - o.sirka) / 2);
  u.y = plocha.y + std::max(0, (plocha.vyska - o.vyska) / 2);
  return u;
}
