/*
 * Turns the world score settings and the queued games into JSON text and back, with ulozisko doing
 * the storage calls. The settings share one key, while each game has its own, so a change to one
 * game leaves the others untouched. Callers get copies: they change one and hand it to uloz.
 * Unreadable text is put aside by nastavenia, which then gives the defaults, and by fronta, which
 * goes on with the next entry.
 */
#include "web/svet_stranky.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "session/nastavenia_hodnoty.h"
#include "session/polozka_json.h"
#include "web/ulozisko_stranky.h"

namespace svetStranky {

namespace {

using json = nlohmann::json;

constexpr const char* klucNastaveni = "nauvik.svet";
// Must match what odlozPoskodene puts into a key: copies of damaged games still begin with
// predponaHry, and fronta knows them by this part.
constexpr const char* poskodene = ".poskodene.";

std::optional<std::string> predvoleny;

std::optional<Nastavenia> citajNastavenia(const std::string& text) {
  const json j = json::parse(text, nullptr, false);
  // Broken text parses to a discarded value, which is no object, and a missing verzia reads as
  // null, so both end here without an exception.
  if (!j.is_object() || j.value("verzia", json()) != 1) return std::nullopt;
  const auto zapnute = j.find("zapnute");
  const auto ponuknute = j.find("ponuknute");
  const auto adresa = j.find("adresa");
  if (zapnute == j.end() || !zapnute->is_boolean() || ponuknute == j.end() ||
      !ponuknute->is_boolean() || adresa == j.end() || !adresa->is_string())
    return std::nullopt;
  Nastavenia n{zapnute->get<bool>(), adresa->get<std::string>(), ponuknute->get<bool>()};
  // No server, nothing sent.
  if (n.adresa.empty()) return n.zapnute ? std::nullopt : std::optional(n);
  const std::optional<std::string> platna = adresaServera(n.adresa);
  if (!platna) return std::nullopt;
  n.adresa = *platna;
  return n;
}

}  // namespace

void nastavPredvoleny(std::optional<std::string> adresa) {
  predvoleny = std::move(adresa);
}

Nastavenia nastavenia() {
  const Nastavenia predvolene{false, predvoleny.value_or(""), false};
  const std::optional<std::string> text = ulozisko::citaj(klucNastaveni);
  if (!text) return predvolene;
  if (const std::optional<Nastavenia> n = citajNastavenia(*text)) return *n;
  // Once the copy is confirmed the key is free, so the next call finds no entry and does not warn
  // again.
  const std::string bokom = ulozisko::odlozPoskodene(klucNastaveni, *text);
  ulozisko::varuj(std::string("nauvik: the world score settings in localStorage '") +
                  klucNastaveni + "' are damaged; using the defaults, the old entry is kept as '" +
                  bokom + "'");
  return predvolene;
}

void uloz(const Nastavenia& n) {
  const json j = {
      {"verzia", 1}, {"zapnute", n.zapnute}, {"adresa", n.adresa}, {"ponuknute", n.ponuknute}};
  const std::string chyba = ulozisko::zapis(klucNastaveni, j.dump());
  if (!chyba.empty()) ulozisko::varuj("nauvik: the world score settings cannot be saved: " + chyba);
}

std::vector<Hra> fronta() {
  std::vector<Hra> hry;
  // The keys are listed before the loop, so entries put aside during it do not disturb the walk.
  for (const std::string& kluc : ulozisko::kluce(predponaHry)) {
    if (kluc.find(poskodene) != std::string::npos) continue;
    const std::optional<std::string> text = ulozisko::citaj(kluc);
    if (!text) continue;
    CitaniePolozky c = citajPolozkuJson(*text);
    if (c.polozka) {
      hry.push_back({kluc, std::move(*c.polozka)});
      continue;
    }
    const std::string bokom = ulozisko::odlozPoskodene(kluc, *text);
    ulozisko::varuj("nauvik: the world score queue's entry '" + kluc + "' is damaged (" +
                    c.chyba + "); it is not sent, and kept as '" + bokom + "'");
  }
  // Games with an equal datum keep the order in which their keys were listed.
  std::stable_sort(hry.begin(), hry.end(),
                   [](const Hra& a, const Hra& b) { return a.polozka.datum < b.polozka.datum; });
  return hry;
}

std::optional<PolozkaOdoslania> citaj(const std::string& kluc) {
  const std::optional<std::string> text = ulozisko::citaj(kluc);
  if (!text) return std::nullopt;
  return citajPolozkuJson(*text).polozka;
}

void uloz(const Hra& h) {
  const std::string chyba = ulozisko::zapis(h.kluc, zapisPolozkuJson(h.polozka));
  if (!chyba.empty())
    ulozisko::varuj("nauvik: the world score queue's entry '" + h.kluc +
                    "' cannot be saved: " + chyba);
}

std::string zarad(const std::string& menoZaznamu, const PolozkaOdoslania& p) {
  std::string meno = menoZaznamu;
  if (meno.empty()) {
    meno = "hra-" + p.datum;
    // A datum of 10:20:30 gives the name hra-10-20-30.
    std::replace(meno.begin(), meno.end(), ':', '-');
  }
  // Never over another game's entry.
  std::string kluc = predponaHry + meno;
  // A taken name x becomes x-2, then x-3. A storage that cannot be read counts as free, which ends
  // the loop and leaves the fault for zapis to return.
  for (int i = 2; ulozisko::citaj(kluc); ++i) kluc = predponaHry + meno + "-" + std::to_string(i);
  return ulozisko::zapis(kluc, zapisPolozkuJson(p));
}

}  // namespace svetStranky
