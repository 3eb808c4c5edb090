/*
 * Translates between the page's two JSON entries and the settings' fields. Both readers work
 * alike: they parse the text, fill a copy of the settings field by field, and assign the copy only
 * when each field was right, so an early return with a reason leaves the caller's settings
 * untouched. The writers produce the same fields the readers expect, and a field added to one side
 * needs its match on the other.
 */
#include "session/nastavenia_stranky.h"

#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr int verziaNastaveni = 1;

// A whole number from a JSON number (50 and 50.0 alike), in the range.
std::optional<int32_t> cele(const json& j, int32_t od, int32_t po) {
  // JSON's true and false are not numbers, so they are refused here.
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  // The range is tested on the double, before the cast, since casting a value that does not fit
  // int32_t is undefined.
  if (d != std::floor(d) || d < od || d > po) return std::nullopt;
  return static_cast<int32_t>(d);
}

std::optional<json> objekt(std::string_view text) {
  // The last argument turns exceptions off: broken text gives a discarded value instead of a
  // throw.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// Reads a field that is true or false into kam; an absent one takes akChyba when given. Gives
// the reason when it cannot.
std::optional<std::string> pravda(const json& j, const char* pole, bool& kam,
                                  std::optional<bool> akChyba = std::nullopt) {
  const auto it = j.find(pole);
  if (it == j.end() && akChyba) {
    kam = *akChyba;
    return std::nullopt;
  }
  if (it == j.end() || !it->is_boolean()) return std::string(pole) + " is not true or false";
  kam = it->get<bool>();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> citajNastaveniaStranky(std::string_view text, TnastaveniaHry& n) {
  const std::optional<json> j = objekt(text);
  if (!j) return "not a JSON object";
  const auto verzia = j->find("verzia");
  // With both limits equal, cele gives either that version or nothing, so a missing, fractional or
  // other version ends here.
  if (verzia == j->end() || cele(*verzia, verziaNastaveni, verziaNastaveni) != verziaNastaveni)
    return "verzia is not " + std::to_string(verziaNastaveni);
  TnastaveniaHry novy = n;
  const auto obtiaznost = j->find("obtiaznost");
  const std::optional<int32_t> o =
      obtiaznost == j->end() ? std::nullopt
                             : cele(*obtiaznost, najlahsiaObtiaznost, najtazsiaObtiaznost);
  if (!o) return "obtiaznost is not 1, 2 or 3";
  novy.obtiaznost = *o;
  bool vidi = true;
  if (auto chyba = pravda(*j, "vidiZaPrekazky", vidi)) return chyba;
  // The page stores the opposite sense: seeing past the obstacles true means that they do not hide
  // the fish.
  novy.prekazkySkryvaju = !vidi;
  if (auto chyba = pravda(*j, "ukazFPS", novy.ukazFPS)) return chyba;
  // An entry written before the notices had their item leaves them on.
  if (auto chyba = pravda(*j, "oznamy", novy.oznamy, TnastaveniaHry{}.oznamy)) return chyba;
  n = novy;
  return std::nullopt;
}

std::optional<std::string> citajZvukStranky(std::string_view text, TnastaveniaHry& n) {
  const std::optional<json> j = objekt(text);
  if (!j) return "not a JSON object";
  TnastaveniaHry novy = n;
  if (auto chyba = pravda(*j, "zapnuty", novy.zvuk)) return chyba;
  const auto hlasitost = j->find("hlasitost");
  const std::optional<int32_t> h =
      hlasitost == j->end() ? std::nullopt : cele(*hlasitost, 0, najvacsiaHlasitost);
  if (!h) return "hlasitost is not a whole number from 0 to " + std::to_string(najvacsiaHlasitost);
  // The stored percentage is moved to a step of the menu: 60 becomes 50.
  novy.hlasitost = najblizsiStupenHlasitosti(*h);
  if (auto chyba = pravda(*j, "okolie", novy.okolie)) return chyba;
  n = novy;
  return std::nullopt;
}

std::string zapisNastaveniaStranky(const TnastaveniaHry& n) {
  // The ordered kind writes the fields in the order they are set; the plain one would sort them by
  // name.
  nlohmann::ordered_json j;
  j["verzia"] = verziaNastaveni;
  j["obtiaznost"] = n.obtiaznost;
  j["vidiZaPrekazky"] = !n.prekazkySkryvaju;
  j["ukazFPS"] = n.ukazFPS;
  j["oznamy"] = n.oznamy;
  return j.dump();
}

std::string zapisZvukStranky(const TnastaveniaHry& n) {
  nlohmann::ordered_json j;
  j["zapnuty"] = n.zvuk;
  j["hlasitost"] = n.hlasitost;
  j["okolie"] = n.okolie;
  return j.dump();
}

std::string klucPoskodenej(std::string_view kluc, std::string_view cas) {
  return std::string(kluc) + ".poskodene." + std::string(cas);
}
