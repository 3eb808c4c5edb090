/*
 * Plays a submitted replay again and compares its end with the score and level claimed for it.
 * dokazZapis goes through reading, checking and comparing, and the first stage that fails decides
 * the verdict and what cislo means.
 */
#include "session/dokaz.h"

#include <sstream>

#include "replay/kontrola.h"
#include "replay/zaznam.h"

std::string_view menoVerdiktu(VerdiktDokazu::Druh druh) {
  switch (druh) {
    case VerdiktDokazu::Druh::dokazane:
      return "dokazane";
    case VerdiktDokazu::Druh::rozchod:
      return "rozchod";
    case VerdiktDokazu::Druh::poskodeny:
      return "poskodeny";
    case VerdiktDokazu::Druh::iny:
      return "iny";
    case VerdiktDokazu::Druh::inePravidla:
      break;
  }
  return "inePravidla";
}

VerdiktDokazu dokazZapis(const std::string& textZaznamu, int32_t skore, int32_t level) {
  std::istringstream vstup(textZaznamu);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (!citajZaznam(vstup, z, chyba)) {
    return {VerdiktDokazu::Druh::poskodeny, chyba.riadok, chyba.sprava};
  }
  const VysledokKontroly v = skontrolujZaznam(z);
  if (v.inePravidla) return {VerdiktDokazu::Druh::inePravidla, z.pravidla, v.sprava};
  if (!v.zhoda) return {VerdiktDokazu::Druh::rozchod, v.tik, v.sprava};
  // Compared last: only a replay that plays out as recorded can vouch for its own final score and
  // level.
  if (z.koniec.skore != skore || z.koniec.level != level) {
    return {VerdiktDokazu::Druh::iny, v.tik, v.sprava};
  }
  return {VerdiktDokazu::Druh::dokazane, v.tik, v.sprava};
}
