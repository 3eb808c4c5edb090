#include "session/predvoleny_server.h"

#include <nlohmann/json.hpp>

#include "session/nastavenia_hodnoty.h"

namespace {
using json = nlohmann::json;
}  // namespace

PredvolenyServer citajPredvolenyServer(std::string_view text, std::string_view povodStranky) {
  PredvolenyServer p;
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    p.chyba = "not a JSON object";
    return p;
  }
  const auto verzia = j.find("verzia");
  if (verzia != j.end() && *verzia != 1) {
    p.chyba = "verzia " + verzia->dump() + " is not one this page reads";
    return p;
  }
  const auto server = j.find("server");
  // The page as built names none: a host that has one says so in its own copy of the file.
  if (server != j.end() && server->is_null()) return p;
  if (server == j.end() || !server->is_string()) {
    p.chyba = "\"server\" is missing or not a text";
    return p;
  }
  std::string adresa = server->get<std::string>();
  // A path from "/" (not "//host") is on the page's own host.
  if (adresa.size() >= 1 && adresa[0] == '/' && (adresa.size() == 1 || adresa[1] != '/'))
    adresa = std::string(povodStranky) + adresa;
  p.adresa = adresaServera(adresa);
  if (!p.adresa) p.chyba = "\"server\" is not an http:// or https:// address: " + server->dump();
  return p;
}
