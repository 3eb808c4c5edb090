/*
 * Turns one queued game into the text of a JSON object and back. The writer leaves out the
 * optional keys that would say nothing. The reader fills a local entry key by key and hands it
 * over only after the last check, so a failed read gives a message in chyba and never assigns
 * polozka. The state is read before the replay and the id, because it decides whether those two
 * must be there.
 */
#include "session/polozka_json.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "replay/ukazka.h"

namespace {

using json = nlohmann::json;
using Stav = PolozkaOdoslania::Stav;

bool konecny(Stav s) {
  return s == Stav::overene || s == Stav::odmietnute;
}

// Searches by the names menoStavu gives, so writing and reading share one set of names. A state
// added to the enum has to be added to this list too, or its entries are refused on reading.
std::optional<Stav> stavZMena(const std::string& meno) {
  for (const Stav s : {Stav::caka, Stav::odosiela, Stav::overuje, Stav::overene, Stav::odmietnute})
    if (menoStavu(s) == meno) return s;
  return std::nullopt;
}

// A whole number in [od, po], or nothing.
template <typename T>
std::optional<T> cele(const json& h, T od, T po) {
  // The parser stores 3.0 or 3e0 as a float, so such a number gives nothing, just as the text "3"
  // does.
  if (!h.is_number_integer()) return std::nullopt;
  if (h.is_number_unsigned()) {
    const uint64_t n = h.get<uint64_t>();
    if (n > static_cast<uint64_t>(po)) return std::nullopt;
    return static_cast<T>(n);
  }
  const int64_t n = h.get<int64_t>();
  if (n < static_cast<int64_t>(od) || n > static_cast<int64_t>(po)) return std::nullopt;
  return static_cast<T>(n);
}

}  // namespace

std::string zapisPolozkuJson(const PolozkaOdoslania& p) {
  json j = {{"verzia", PolozkaOdoslania::verzia},
            {"meno", p.meno},
            {"skore", p.skore},
            {"level", p.level},
            {"obtiaznost", p.obtiaznost},
            {"datum", p.datum},
            {"stav", std::string(menoStavu(p.stav))},
            {"poradie", p.poradie},
            {"pokusy", p.pokusy},
            {"dalsi", p.dalsi}};
  // The reader demands zaznam under the same condition, so the two must change together.
  if (!konecny(p.stav)) j["zaznam"] = p.zaznam;
  if (!p.id.empty()) j["id"] = p.id;
  if (!p.dovod.empty()) j["dovod"] = p.dovod;
  if (p.ohlasene) j["ohlasene"] = true;
  // With the replace handler, bytes that are not valid UTF-8 (in a player's name, say) become
  // U+FFFD; the default handler would throw and the entry could not be written at all.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

CitaniePolozky citajPolozkuJson(std::string_view text) {
  CitaniePolozky c;
  const auto zle = [&c](const std::string& preco) {
    c.chyba = preco;
    return c;
  };
  // The false turns exceptions off: bad text gives a discarded value, tested next.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return zle("not JSON (\"" + ukazka(text) + "\")");
  if (!j.is_object()) return zle("not a JSON object");
  const auto pole = [&j](const char* kluc) -> const json* {
    const auto h = j.find(kluc);
    return h == j.end() ? nullptr : &*h;
  };
  // False means a required key is missing or a key of either kind holds something other than a
  // text. An optional key that is absent gives true and leaves kam as it was.
  const auto retazec = [&pole](const char* kluc, std::string& kam, bool povinny) {
    const json* h = pole(kluc);
    if (h == nullptr) return !povinny;
    if (!h->is_string()) return false;
    kam = h->get<std::string>();
    return true;
  };
  constexpr int32_t najviac = std::numeric_limits<int32_t>::max();
  constexpr int32_t najmenej = std::numeric_limits<int32_t>::min();
  PolozkaOdoslania p;
  const json* verzia = pole("verzia");
  if (verzia == nullptr || cele<int32_t>(*verzia, 1, PolozkaOdoslania::verzia) == std::nullopt)
    return zle("verzia is not one this game reads");
  if (!retazec("meno", p.meno, true)) return zle("meno is missing or not a text");
  std::string stav;
  if (!retazec("stav", stav, true) || !stavZMena(stav)) return zle("stav is not a queue's state");
  p.stav = *stavZMena(stav);
  // kam is a reference into p, so the loop can write through it although the table itself is
  // const.
  const struct {
    const char* kluc;
    int32_t od, po;
    int32_t& kam;
  } cisla[] = {{"skore", najmenej, najviac, p.skore},
               {"level", najmenej, najviac, p.level},
               {"obtiaznost", 1, 3, p.obtiaznost}};
  for (const auto& [kluc, od, po, kam] : cisla) {
    const json* h = pole(kluc);
    const auto n = h != nullptr ? cele<int32_t>(*h, od, po) : std::nullopt;
    if (!n) return zle(std::string(kluc) + " is missing or wrong");
    kam = *n;
  }
  if (!retazec("datum", p.datum, true)) return zle("datum is missing or not a text");
  if (!retazec("zaznam", p.zaznam, !konecny(p.stav))) return zle("zaznam (the replay) is missing");
  // A key that is there is checked even if its text is empty; only an absent one passes here and
  // is left to the next test.
  if (!retazec("id", p.id, false) || (pole("id") != nullptr && !idServera(p.id)))
    return zle("id is not the server's");
  // A refused game may lack an id.
  if (p.id.empty() && (p.stav == Stav::overuje || p.stav == Stav::overene))
    return zle("a game the server has needs its id");
  // Written by the page's later versions, or not at all by its first.
  if (!retazec("dovod", p.dovod, false)) return zle("dovod is not a text");
  const struct {
    const char* kluc;
    int32_t& kam;
  } volitelne[] = {{"poradie", p.poradie}, {"pokusy", p.pokusy}};
  for (const auto& [kluc, kam] : volitelne) {
    const json* h = pole(kluc);
    if (h == nullptr) continue;
    const auto n = cele<int32_t>(*h, 0, najviac);
    if (!n) return zle(std::string(kluc) + " is wrong");
    kam = *n;
  }
  if (const json* h = pole("dalsi")) {
    const auto n = cele<int64_t>(*h, 0, std::numeric_limits<int64_t>::max());
    if (!n) return zle("dalsi is wrong");
    p.dalsi = *n;
  }
  if (const json* h = pole("ohlasene")) {
    if (!h->is_boolean()) return zle("ohlasene is not true or false");
    p.ohlasene = h->get<bool>();
  }
  c.polozka = std::move(p);
  return c;
}
