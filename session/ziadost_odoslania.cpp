/*
 * Builds the HTTP request for a queued game and reads the answer back into OdpovedServera. The
 * entry's state alone decides between asking for a verdict and sending the game. Reading is
 * lenient: a field that is missing or of the wrong type becomes a default instead of an error.
 */
#include "session/ziadost_odoslania.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

std::string text(const json& j, const char* kluc) {
  const auto h = j.find(kluc);
  return h != j.end() && h->is_string() ? h->get<std::string>() : std::string();
}

int32_t cislo(const json& j, const char* kluc, int32_t inak) {
  const auto h = j.find(kluc);
  if (h == j.end() || !h->is_number_integer()) return inak;
  // Read wide first, so that a number beyond 32 bits gives the fallback and not a truncated value.
  const int64_t n = h->get<int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX ? static_cast<int32_t>(n) : inak;
}

}  // namespace

ZiadostOdoslania ziadostPre(const PolozkaOdoslania& p) {
  if (p.stav == PolozkaOdoslania::Stav::overuje)
    return {ZiadostOdoslania::Druh::otazka, "GET", "api/v1/scores/" + p.id, {}};
  // The replace handler below matters for a name or replay with invalid UTF-8: by default dump
  // would throw on it.
  const json telo = {{"name", p.meno}, {"replay", p.zaznam}};
  return {ZiadostOdoslania::Druh::podanie, "POST", "api/v1/scores",
          telo.dump(-1, ' ', false, json::error_handler_t::replace)};
}

OdpovedServera citajOdpovedServera(int kod, std::string_view telo, std::string_view znovuZa,
                                   std::string_view chybaSiete) {
  OdpovedServera o;
  o.kod = kod;
  if (kod == 0) {
    o.chyba = chybaSiete;
    return o;
  }
  // A body that is not a JSON object (a proxy's page, a cut answer) says nothing but its status.
  const json j = json::parse(telo.substr(0, najdlhsiaOdpoved), nullptr, false);
  // With exceptions off, a failed parse gives a discarded value, which is no object, so only the
  // status code is kept. A body cut at the limit ends the same way.
  if (j.is_object()) {
    o.stav = text(j, "status");
    o.id = text(j, "id");
    o.dovod = text(j, "reason");
    o.chyba = text(j, "error");
    o.poradie = cislo(j, "rank", 0);
    o.skore = cislo(j, "score", -1);
  }
  int64_t za = -1;
  const auto [koniec, ec] = std::from_chars(znovuZa.data(), znovuZa.data() + znovuZa.size(), za);
  // The whole header must be a number: "120" is taken, while "120s", a date, "-5" or an empty
  // header leaves the field untouched.
  if (ec == std::errc() && koniec == znovuZa.data() + znovuZa.size() && za >= 0) o.znovuZa = za;
  return o;
}
