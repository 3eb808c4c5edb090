// The game over for the page: the name question when the session's tick says (never by the
// page's own clock, so a paused page never asks), and what the answer gives, both decided by
// session/koniec_hry.h as on the desktop.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <ctime>
#include <optional>
#include <string>

#include "session/koniec_hry.h"
#include "web/hra_stranky.h"
#include "web/svet_stranky.h"
#include "web/tabulka_stranky.h"

namespace {

using emscripten::val;

// The game over being asked about, and the question put.
std::optional<Trelacia::KoniecHry> koniec;
std::optional<OtazkaNaMeno> otazka;

SvetPriKonci svet() {
  const svetStranky::Nastavenia n = svetStranky::nastavenia();
  return {n.zapnute, n.ponuknute, n.adresa};
}

// Now, in the player's time zone, to the second: the table's dates.
std::string datumTeraz() {
  const std::time_t t = std::time(nullptr);
  std::tm miestny{};
  localtime_r(&t, &miestny);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &miestny);
  return text;
}

// After each tick: null, or the game over whose name is to be asked now: {vojde (it enters the
// table; else nothing is asked), skore, level, obtiaznost, meno (offered: the last one used),
// ponukaSveta (the one offer of world scores), adresa (the server offered), zapnute (world
// scores are on: the name is wanted), zaznam (the name its replay is kept under, or null)}.
val otazkaNaMeno() {
  const Trelacia* r = hraStranky().relacia.get();
  if (r == nullptr || !r->otazkaNaMeno()) return val::null();
  const SvetPriKonci s = svet();
  koniec = *r->otazkaNaMeno();
  otazka = otazkaPoHre(*koniec, tabulkaStranky(), s);
  val v = val::object();
  v.set("vojde", otazka.has_value());
  if (!otazka) return v;
  if (otazka->ponukaSveta) {
    // Kept as it is shown: a page closed with the dialog open does not offer it again.
    svetStranky::Nastavenia n = svetStranky::nastavenia();
    n.ponuknute = true;
    svetStranky::uloz(n);
  }
  v.set("skore", otazka->skore);
  v.set("level", otazka->level);
  v.set("obtiaznost", otazka->obtiaznost);
  v.set("meno", otazka->meno);
  v.set("ponukaSveta", otazka->ponukaSveta);
  v.set("adresa", s.adresa);
  v.set("zapnute", s.zapnute);
  v.set("zaznam", koniec->menoZaznamu.empty() ? val::null() : val(koniec->menoZaznamu));
  return v;
}

// The player's answer to the question last put: confirmed or not, the name as typed, the offer
// ticked; subor the replay the entry keeps (or ""). Enters the game, keeps the choice, queues the game when it goes to
// the world. Returns null when no question is open, else {miesto (its place in the table, 0 the
// best, or null), zaradena (queued for the world), chybaFronty (why it could not be, or null)}.
val odpovedNaMeno(bool potvrdene, const std::string& meno, bool ponukaPrijata,
                  const std::string& subor) {
  if (!koniec || !otazka) return val::null();
  const SvetPriKonci s = svet();
  PoMene po = poMene(*koniec, *otazka, {potvrdene, meno, ponukaPrijata}, s, datumTeraz());
  const std::string menoZaznamu = koniec->menoZaznamu;
  koniec.reset();
  otazka.reset();
  po.zapis.zaznam = subor;
  if (po.ponuknute || po.zapnutSvet) {
    svetStranky::Nastavenia n = svetStranky::nastavenia();
    n.ponuknute = n.ponuknute || po.ponuknute;
    n.zapnute = n.zapnute || po.zapnutSvet;
    svetStranky::uloz(n);
  }
  // Queued before the table is written: from here on a closed page loses nothing.
  // The queue's entry is named after the game's replay.
  const std::string chyba =
      po.doFronty ? svetStranky::zarad(menoZaznamu, *po.doFronty) : "";
  const int miesto = tabulkaStranky().pridaj(po.zapis);
  val v = val::object();
  v.set("miesto", miesto >= 0 ? val(miesto) : val::null());
  v.set("zaradena", po.doFronty.has_value() && chyba.empty());
  v.set("chybaFronty", chyba.empty() ? val::null() : val(chyba));
  return v;
}

}  // namespace

EMSCRIPTEN_BINDINGS(koniec_hry) {
  emscripten::function("otazkaNaMeno", &otazkaNaMeno);
  emscripten::function("odpovedNaMeno", &odpovedNaMeno);
}
