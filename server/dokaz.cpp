#include "server/dokaz.h"

#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sstream>

#include "replay/kontrola.h"
#include "replay/zaznam.h"
#include "scene/pravidla.h"

namespace {

double cpuVlakna() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TvysledokDokazu odmietni(std::string dovod) {
  TvysledokDokazu v;
  v.stav = TvysledokDokazu::Stav::odmietnute;
  v.dovod = std::move(dovod);
  return v;
}

// Why the replay is not one whole game from its start as a player can play it, or nothing.
std::string nieOdZaciatku(const Tzaznam& z) {
  for (const Prikaz& p : z.prikazy) {
    if (p.druh == Prikaz::Druh::level)
      return "uses a level command (tick " + std::to_string(p.tik) + ")";
  }
  if (z.skore != 0 || z.zivoty != 3 || z.zomrel) {
    return "not from the start: it begins at score " + std::to_string(z.skore) + ", " +
           std::to_string(z.zivoty) + " lives" + (z.zomrel ? ", a death pending" : "") +
           " (a game from the start has score 0, 3 lives)";
  }
  bool nova = false;
  for (const Prikaz& p : z.prikazy) {
    if (p.druh != Prikaz::Druh::nova) continue;
    if (p.tik != 1 || nova) {
      return "not from the start: a new game at tick " + std::to_string(p.tik) +
             (nova ? ", after the one at tick 1" : " (a game from the start has one, at tick 1)");
    }
    nova = true;
  }
  if (!nova) return "not from the start: it has no new game at tick 1";
  return {};
}

}  // namespace

int32_t obtiaznostHry(const Tzaznam& z) {
  int32_t najlahsia = INT32_MAX;
  int32_t teraz = z.obtiaznost;
  int64_t odTiku = 1;
  for (const Prikaz& p : z.prikazy) {
    if (p.druh != Prikaz::Druh::obtiaznost) continue;
    if (p.tik > z.koniec.tik) break;
    // A difficulty replaced before any tick was played under it does not count.
    if (p.tik > odTiku) najlahsia = std::min(najlahsia, teraz);
    teraz = p.hodnota;
    odTiku = p.tik;
  }
  return std::min(najlahsia, teraz);
}

TvysledokDokazu dokazPodanie(const std::string& text, const Trozpocet& rozpocet,
                             const std::function<bool()>& pokracovat) {
  const double zaciatok = cpuVlakna();
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (!citajZaznam(vstup, z, chyba)) {
    return odmietni("damaged at line " + std::to_string(chyba.riadok) + ": " + chyba.sprava);
  }
  if (z.pravidla != verziaPravidiel) {
    return odmietni("other rules version " + std::to_string(z.pravidla) +
                    " (this server plays version " + std::to_string(verziaPravidiel) + ")");
  }
  if (std::string dovod = nieOdZaciatku(z); !dovod.empty()) return odmietni(dovod);
  if (z.ako != Tzaznam::Koniec::koniecHry) {
    return odmietni(std::string("did not end in game over: it ends by ") +
                    (z.ako == Tzaznam::Koniec::nova ? "a new game" : "quitting") + " at tick " +
                    std::to_string(z.koniec.tik));
  }
  if (z.koniec.tik > rozpocet.tiky) {
    return odmietni("too long to prove: " + std::to_string(z.koniec.tik) +
                    " ticks, this server proves games of up to " + std::to_string(rozpocet.tiky));
  }

  bool mimoRozpoctu = false;
  const VysledokKontroly k = skontrolujZaznam(z, [&](int64_t) {
    if (cpuVlakna() - zaciatok > rozpocet.sekundyCpu) {
      mimoRozpoctu = true;
      return false;
    }
    return !pokracovat || pokracovat();
  });
  TvysledokDokazu v;
  v.tiky = k.tik;
  v.sekundyCpu = cpuVlakna() - zaciatok;
  if (k.zhoda) {
    v.stav = TvysledokDokazu::Stav::dokazane;
  } else if (mimoRozpoctu) {
    v.stav = TvysledokDokazu::Stav::odmietnute;
    char sekundy[32];
    std::snprintf(sekundy, sizeof sekundy, "%g", rozpocet.sekundyCpu);
    v.dovod = "too long to prove: over " + std::string(sekundy) + " CPU seconds, stopped at tick " +
              std::to_string(k.tik);
  } else if (k.prerusena) {
    v.stav = TvysledokDokazu::Stav::nedokoncene;
  } else {
    v.stav = TvysledokDokazu::Stav::odmietnute;
    v.dovod = "does not reproduce at tick " + std::to_string(k.tik) + " (" + k.sprava + ")";
  }
  return v;
}
