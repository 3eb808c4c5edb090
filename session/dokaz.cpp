#include "session/dokaz.h"

#include <array>
#include <sstream>

#include "replay/kontrola.h"
#include "replay/zaznam.h"

std::string_view menoVerdiktu(VerdiktDokazu::Druh druh) {
  static constexpr std::array<std::string_view, 5> mena = {"dokazane", "rozchod", "poskodeny",
                                                           "iny", "inePravidla"};
  return mena[static_cast<size_t>(druh)];
}

std::string VerdiktDokazu::riadok() const {
  return std::string(menoVerdiktu(druh)) + "\t" + std::to_string(cislo) + "\t" + sprava;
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
  if (z.koniec.skore != skore || z.koniec.level != level) {
    return {VerdiktDokazu::Druh::iny, v.tik, v.sprava};
  }
  return {VerdiktDokazu::Druh::dokazane, v.tik, v.sprava};
}
