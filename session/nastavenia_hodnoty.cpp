/*
 * Turns the texts of a settings file into checked values. precitajRiadky filters the raw text line
 * by line; citajNastavenia starts from the defaults and asks a callback for each key's text, which
 * goes to a small reader that returns nothing when the text is wrong. A wrong value leaves the
 * default and adds a message instead of stopping the reading. The readers keep no state, so they
 * can be used on their own.
 */
#include "session/nastavenia_hodnoty.h"

#include <charconv>
#include <cstdlib>

#include "replay/ukazka.h"

std::optional<bool> citajPravdu(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<int32_t> citajCislo(std::string_view text, int32_t od, int32_t po) {
  int32_t n = 0;
  const char* koniec = text.data() + text.size();
  const auto [kde, chyba] = std::from_chars(text.data(), koniec, n);
  // The number must fill the whole text, so "5 " and "5x" are refused, and so is one that
  // overflows int32_t.
  if (chyba != std::errc() || kde != koniec || text.empty() || n < od || n > po)
    return std::nullopt;
  return n;
}

std::optional<std::string> citajAdresu(std::string_view text) {
  constexpr size_t najdlhsia = 2000;
  // Stays empty when neither scheme matches, so the one test below refuses both a wrong scheme and
  // a missing host.
  std::string_view zvysok;
  for (const std::string_view schema : {"http://", "https://"})
    if (text.substr(0, schema.size()) == schema) zvysok = text.substr(schema.size());
  if (zvysok.empty() || zvysok.front() == '/' || text.size() > najdlhsia) return std::nullopt;
  // The cast matters where char is signed: bytes of UTF-8 characters would be negative and would
  // pass for control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  return std::string(text);
}

// Values outside the steps go to the nearest end, so 0 gives 25. The steps lie 25 apart, so no
// whole number is halfway: 62 gives 50 and 63 gives 75.
int32_t najblizsiStupenHlasitosti(int32_t percent) {
  int32_t najblizsi = stupneHlasitosti[0];
  for (int32_t s : stupneHlasitosti)
    if (std::abs(s - percent) < std::abs(najblizsi - percent)) najblizsi = s;
  return najblizsi;
}

std::optional<std::string> adresaServera(std::string_view text) {
  constexpr std::string_view medzery = " \t\n\r\v\f";
  const size_t od = text.find_first_not_of(medzery);
  if (od == std::string_view::npos) return std::nullopt;
  text = text.substr(od, text.find_last_not_of(medzery) - od + 1);
  // A query or a fragment is no part of where the API lives.
  text = text.substr(0, text.find_first_of("?#"));
  // The check comes after the cuts, so a space inside the query does no harm, while an address
  // with nothing but a query after the scheme is refused for its missing host.
  std::optional<std::string> adresa = citajAdresu(text);
  // An accepted address is never empty, so back() has a character to read. A path "/api?x=1" ends
  // up as "/api/".
  if (adresa && adresa->back() != '/') *adresa += '/';
  return adresa;
}

namespace {

// Reads one key into its field when its text is right; reports it when it is present and wrong.
template <typename T, typename Citaj>
void precitaj(const std::function<std::optional<std::string>(const char*)>& hodnota,
              const char* kluc, const char* ocakavane, Citaj citaj, T& pole,
              std::vector<std::string>& hlasenia) {
  // An absent key is no mistake: the field keeps its default and nothing is reported.
  const std::optional<std::string> text = hodnota(kluc);
  if (!text) return;
  if (const auto v = citaj(*text)) {
    pole = *v;
    return;
  }
  hlasenia.push_back(std::string(kluc) + " = \"" + ukazka(*text) + "\" is not " + ocakavane +
                     "; the default is used");
}

}  // namespace

// The order of the reads is the order of the messages in hlasenia.
TnastaveniaHry citajNastavenia(
    const std::function<std::optional<std::string>(const char*)>& hodnota,
    std::vector<std::string>& hlasenia) {
  TnastaveniaHry n;
  const auto pravda = [](std::string_view t) { return citajPravdu(t); };
  // Makes a reader for one range; the limits are captured by value, as the reader outlives this
  // call.
  const auto cislo = [](int32_t od, int32_t po) {
    return [od, po](std::string_view t) { return citajCislo(t, od, po); };
  };
  const char* const pravdaText = "true or false";
  precitaj(hodnota, kluce::obtiaznost, "1, 2 or 3", cislo(najlahsiaObtiaznost, najtazsiaObtiaznost),
           n.obtiaznost, hlasenia);
  precitaj(hodnota, kluce::prekazkySkryvaju, pravdaText, pravda, n.prekazkySkryvaju, hlasenia);
  precitaj(hodnota, kluce::ukazFPS, pravdaText, pravda, n.ukazFPS, hlasenia);
  precitaj(hodnota, kluce::mierka, "a whole number from 0 to 8",
           cislo(0, najvacsiaMierkaNastavenia), n.mierka, hlasenia);
  precitaj(hodnota, kluce::celaObrazovka, pravdaText, pravda, n.celaObrazovka, hlasenia);
  precitaj(hodnota, kluce::oznamy, pravdaText, pravda, n.oznamy, hlasenia);
  precitaj(hodnota, kluce::pauzaKedNeaktivne, pravdaText, pravda, n.pauzaKedNeaktivne, hlasenia);
  precitaj(
      hodnota, kluce::jazyk, "sk, en or system",
      [](std::string_view t) -> std::optional<std::string> {
        if (t == "sk" || t == "en" || t == "system") return std::string(t);
        return std::nullopt;
      },
      n.jazyk, hlasenia);
  // A position is kept only whole; the window checks it still lies on a screen.
  constexpr int32_t daleko = 1000000;
  // Read into locals first, so that one coordinate without the other, absent or wrong, leaves both
  // fields unset.
  std::optional<int32_t> x, y;
  precitaj(hodnota, kluce::polohaX, "a whole number", cislo(-daleko, daleko), x, hlasenia);
  precitaj(hodnota, kluce::polohaY, "a whole number", cislo(-daleko, daleko), y, hlasenia);
  if (x && y) {
    n.polohaX = x;
    n.polohaY = y;
  }
  precitaj(hodnota, kluce::zvuk, pravdaText, pravda, n.zvuk, hlasenia);
  // The percentage is kept as read: 60 stays 60 here and is not moved to a menu step.
  precitaj(hodnota, kluce::hlasitost, "a percentage from 0 to 100", cislo(0, najvacsiaHlasitost),
           n.hlasitost, hlasenia);
  precitaj(hodnota, kluce::okolie, pravdaText, pravda, n.okolie, hlasenia);
  precitaj(hodnota, kluce::online, pravdaText, pravda, n.online, hlasenia);
  precitaj(hodnota, kluce::adresa, "an http:// or https:// address", citajAdresu, n.adresa,
           hlasenia);
  precitaj(hodnota, kluce::ponuknute, pravdaText, pravda, n.ponuknute, hlasenia);
  precitaj(hodnota, kluce::navodUkazany, pravdaText, pravda, n.navodUkazany, hlasenia);
  std::array<std::optional<std::string>, pocetAkcii> klavesy;
  for (int a = 0; a < pocetAkcii; ++a)
    klavesy[a] = hodnota(klucAkcie(static_cast<AkciaHraca>(a)).c_str());
  // The actions are read together, not one by one, because a key may serve one action only and
  // clashes show only across all the texts.
  n.klavesy = citajKlavesyHraca(klavesy, hlasenia);
  return n;
}

RiadkyNastaveni precitajRiadky(std::string_view obsah) {
  RiadkyNastaveni r;
  int cislo = 0;
  bool zlaSekcia = false;
  const auto zly = [&](const std::string& preco) {
    // Each bad line is counted, but only the first one writes its reason.
    if (r.zlych++ == 0) r.chyba = "line " + std::to_string(cislo) + " " + preco;
  };
  while (!obsah.empty()) {
    ++cislo;
    const std::size_t koniec = obsah.find('\n');
    const std::string_view cely = obsah.substr(0, koniec);
    // The line is taken off before it is judged, so each continue below still moves on. A line
    // break at the very end starts no further line.
    obsah.remove_prefix(koniec == std::string_view::npos ? obsah.size() : koniec + 1);
    // The trimmed view serves only the tests; a kept line goes out with its own spaces and
    // carriage return.
    std::string_view riadok = cely;
    while (!riadok.empty() &&
           (riadok.back() == '\r' || riadok.back() == ' ' || riadok.back() == '\t'))
      riadok.remove_suffix(1);
    while (!riadok.empty() && (riadok.front() == ' ' || riadok.front() == '\t'))
      riadok.remove_prefix(1);
    if (riadok.find('\0') != std::string_view::npos) {
      zly("is not text (a NUL byte)");
      continue;
    }
    const bool sekcia = !riadok.empty() && riadok.front() == '[';
    if (sekcia) {
      // "[]" counts as damaged too, since it names no section. The next whole header clears the
      // flag.
      zlaSekcia = riadok.back() != ']' || riadok.size() <= 2;
      if (zlaSekcia) {
        zly("is not a whole [section]");
        continue;
      }
    } else if (!riadok.empty() && riadok.front() != ';' && riadok.front() != '#') {
      // The key may be empty: QSettings writes a key "hra/" as "=value" under [hra].
      if (riadok.find('=') == std::string_view::npos) {
        zly("is neither [section] nor key=value");
        continue;
      }
      // Only key lines are dropped here; comments and blank lines under a damaged header belong to
      // no section and stay.
      if (zlaSekcia) {
        zly("lies under a damaged [section]");
        continue;
      }
    }
    r.dobre.append(cely);
    // A last line without a line break gains one.
    r.dobre += '\n';
  }
  return r;
}
