/*
 * Turns the record of an ended request into one JSON log line. The object is an ordered one, so
 * the fields come out in the order they are added here, and the optional ones are left out when
 * they have nothing to tell.
 */
#include "server/pristup.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "server/obmedzenie.h"
#include "server/server_http.h"

namespace {

// UTC, with the milliseconds appended by hand because strftime has none: 1500 gives
// 1970-01-01T00:00:01.500Z.
std::string casMs(int64_t ms) {
  const std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&s, &tm);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
  return text;
}

}  // namespace

std::string riadokPristupu(const TkoniecPoziadavky& k, const std::vector<std::string>& proxy,
                           int64_t teraz) {
  using json = nlohmann::ordered_json;
  const std::string klient = adresaKlienta(k.adresa, k.preposlane, proxy);
  json j = {{"time", casMs(teraz)}, {"client", klient}};
  if (klient != k.adresa) j["peer"] = k.adresa;
  j["method"] = k.metoda;
  j["path"] = k.cesta;
  j["route"] = k.trasa.empty() ? "other" : k.trasa;
  j["status"] = k.status;
  j["bytes"] = k.bajty;
  // Cut to whole microseconds before the division: 0.0031239 s becomes 3123, logged as 3.123.
  j["ms"] = static_cast<double>(static_cast<int64_t>(k.sekundy * 1e6)) / 1000;
  if (!k.verdikt.empty()) j["verdict"] = k.verdikt;
  if (!k.chyba.empty()) j["error"] = k.chyba;
  // Whatever bytes a client sent stand escaped: the line stays one line of valid JSON.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}
