/*
 * Carries a finished game from the score check to the name question, and from the player's answer
 * to a table entry and perhaps a game to send. otazkaPoHre comes first; its result goes into
 * poMene, which relies on the offer recorded there. Nothing is stored here: the caller gets the
 * results back.
 */
#include "session/koniec_hry.h"

#include <string_view>

#include "session/meno_hraca.h"

namespace {

std::string orezane(std::string_view s) {
  constexpr std::string_view medzery = " \t\n\r\v\f";
  const size_t od = s.find_first_not_of(medzery);
  // A name of blanks only becomes empty, which later counts as unnamed.
  if (od == std::string_view::npos) return {};
  return std::string(s.substr(od, s.find_last_not_of(medzery) - od + 1));
}

}  // namespace

std::string poslednePouziteMeno(const TtabulkaSkore& tabulka) {
  std::string meno;
  std::string najnovsie;
  for (const ZapisSkore& z : tabulka.zapisy()) {
    // ISO 8601 texts of one form sort by time as plain strings; of two equal dates the one listed
    // first stays.
    if (!z.meno.empty() && z.datum > najnovsie) {
      najnovsie = z.datum;
      meno = z.meno;
    }
  }
  return meno;
}

std::optional<OtazkaNaMeno> otazkaPoHre(const Trelacia::KoniecHry& koniec,
                                        const TtabulkaSkore& tabulka, const SvetPriKonci& svet) {
  if (!tabulka.vojde(koniec.skore)) return std::nullopt;
  OtazkaNaMeno o;
  o.skore = koniec.skore;
  o.level = koniec.level;
  o.obtiaznost = koniec.obtiaznost;
  o.meno = poslednePouziteMeno(tabulka);
  // Offered once, to a player who has not switched them on, and only with a server to name.
  o.ponukaSveta = !svet.zapnute && !svet.ponuknute && !svet.adresa.empty();
  return o;
}

PoMene poMene(const Trelacia::KoniecHry& koniec, const OtazkaNaMeno& otazka,
              const OdpovedNaMeno& odpoved, const SvetPriKonci& svet, const std::string& datum) {
  PoMene r;
  // Trimming comes before the length cut, so blanks around the name use up none of its characters.
  r.zapis.meno = odpoved.potvrdene ? upravMeno(orezane(odpoved.meno)) : std::string();
  r.zapis.skore = koniec.skore;
  r.zapis.level = koniec.level;
  r.zapis.obtiaznost = koniec.obtiaznost;
  r.zapis.datum = datum;
  r.ponuknute = otazka.ponukaSveta;
  // The tick counts only if the offer was shown and the dialog confirmed.
  r.zapnutSvet = otazka.ponukaSveta && odpoved.potvrdene && odpoved.ponukaPrijata;
  // Only a named game goes: one left without a name stays the player's own.
  if ((svet.zapnute || r.zapnutSvet) && !r.zapis.meno.empty()) {
    PolozkaOdoslania hra;
    hra.meno = r.zapis.meno;
    hra.skore = koniec.skore;
    hra.level = koniec.level;
    hra.obtiaznost = koniec.obtiaznost;
    hra.datum = datum;
    hra.zaznam = zapisZaznam(koniec.zaznam);
    r.doFronty = std::move(hra);
  }
  return r;
}
