/*
 * Decides which queued games need a request now and applies the answers to them. The caller's
 * order is naplanuj, zacniZiadost, then prijmiOdpoved; the entry's state links the last two.
 */
#include "session/plan_odoslania.h"

#include <algorithm>

using Stav = PolozkaOdoslania::Stav;

PlanOdoslania naplanuj(const std::vector<MiestoVoFronte>& fronta, int64_t teraz) {
  PlanOdoslania plan;
  std::optional<int64_t> najblizsie;
  for (size_t i = 0; i < fronta.size(); ++i) {
    const PolozkaOdoslania& p = *fronta[i].polozka;
    // An entry already under way neither goes out twice nor sets the alarm.
    if (!cakaNaSiet(p) || fronta[i].naCeste) continue;
    if (p.dalsi <= teraz) {
      plan.naRade.push_back(i);
    } else if (!najblizsie || p.dalsi < *najblizsie) {
      najblizsie = p.dalsi;
    }
  }
  // An entry due in five hours still gives an alarm after 3,600,000 ms.
  if (najblizsie) plan.budikZa = std::clamp<int64_t>(*najblizsie - teraz, 0, najdlhsiBudikMs);
  return plan;
}

bool skusHned(PolozkaOdoslania& p) {
  if (!cakaNaSiet(p) || p.dalsi == 0) return false;
  p.dalsi = 0;
  return true;
}

void zacniZiadost(PolozkaOdoslania& p, ZiadostOdoslania::Druh druh) {
  // A question about a game sent earlier leaves the state as it is.
  if (druh == ZiadostOdoslania::Druh::podanie) p.stav = Stav::odosiela;
}

PrijatieOdpovede prijmiOdpoved(PolozkaOdoslania& p, ZiadostOdoslania::Druh druh,
                               const OdpovedServera& o, int64_t teraz) {
  PrijatieOdpovede r;
  const bool podanie = druh == ZiadostOdoslania::Druh::podanie;
  // Tested before the answer is applied, as applying it may change the state.
  r.plati = p.stav == (podanie ? Stav::odosiela : Stav::overuje);
  if (!r.plati) return r;
  if (podanie) {
    poOdoslani(p, o, teraz);
  } else {
    poOtazke(p, o, teraz);
  }
  r.nedostupny = podanie && o.kod == 0 && p.stav == Stav::caka;
  r.ohlasit = p.stav == Stav::odmietnute && !p.ohlasene;
  if (r.ohlasit) p.ohlasene = true;
  return r;
}
