/*
 * Keeps a table of the best scores, best first and at most kolko long, and turns it into
 * tab-separated text and back. Reading and merging both add entries through pridaj, so order,
 * limit and the ban on duplicates hold whatever order the entries come in. A bad line costs only
 * itself: citaj notes the first fault and reads on, but a wrong first line ends the reading with
 * an empty table.
 */
#include "session/tabulka_skore.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "replay/ukazka.h"

namespace {

constexpr std::string_view hlavicka = "nauvik-skore";

// On a tied score the smaller datum goes first.
bool lepsi(const ZapisSkore& a, const ZapisSkore& b) {
  if (a.skore != b.skore) return a.skore > b.skore;
  return a.datum < b.datum;
}

// The whole text must be the number: "12a", "+12", " 12" and an empty text all fail, and so does a
// value too big for int32_t. hodnota may be overwritten even when the range test fails, so look at
// the result first.
bool cislo(std::string_view text, int32_t od, int32_t po, int32_t& hodnota) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
  return ec == std::errc() && p == text.data() + text.size() && hodnota >= od && hodnota <= po;
}

std::vector<std::string> polia(const std::string& riadok) {
  std::vector<std::string> vysledok;
  size_t od = 0;
  // Cuts at no more than five tabs, so the sixth field takes the rest of the line, further tabs
  // included. Fewer tabs give fewer fields, which citaj refuses.
  for (size_t i = 0; i < 5; ++i) {
    const size_t tab = riadok.find('\t', od);
    if (tab == std::string::npos) break;
    vysledok.push_back(riadok.substr(od, tab - od));
    od = tab + 1;
  }
  vysledok.push_back(riadok.substr(od));
  return vysledok;
}

}  // namespace

bool TtabulkaSkore::vojde(int32_t skore) const {
  // A tie with the last entry of a full table is a no, as a later game with the same score ranks
  // behind it.
  return zapisy_.size() < kolko || skore > zapisy_.back().skore;
}

int TtabulkaSkore::pridaj(ZapisSkore zapis) {
  // Done before the search, so that the name is compared in the form in which it is stored.
  zapis.meno = upravMeno(zapis.meno);
  auto rovnaky = std::find(zapisy_.begin(), zapisy_.end(), zapis);
  // An entry already in the table is not added again; its present place is returned, which lets
  // the same table be merged twice without change.
  if (rovnaky != zapisy_.end()) return static_cast<int>(rovnaky - zapisy_.begin());
  auto kam = std::upper_bound(zapisy_.begin(), zapisy_.end(), zapis, lepsi);
  const int miesto = static_cast<int>(kam - zapisy_.begin());
  // Such an entry would fall behind the last place; -1 says it was not taken.
  if (static_cast<size_t>(miesto) >= kolko) return -1;
  zapisy_.insert(kam, std::move(zapis));
  if (zapisy_.size() > kolko) zapisy_.resize(kolko);
  return miesto;
}

void TtabulkaSkore::zluc(const TtabulkaSkore& ina) {
  for (const ZapisSkore& z : ina.zapisy_) pridaj(z);
}

std::string TtabulkaSkore::zapis() const {
  std::string text = std::string(hlavicka) + " " + std::to_string(verzia) + "\n";
  for (const ZapisSkore& z : zapisy_) {
    text += std::to_string(z.skore) + "\t" + std::to_string(z.level) + "\t" +
            std::to_string(z.obtiaznost) + "\t" + z.datum + "\t" +
            (z.zaznam.empty() ? "-" : z.zaznam) + "\t" + z.meno + "\n";
  }
  return text;
}

TtabulkaSkore::Citanie TtabulkaSkore::citaj(const std::string& text) {
  zapisy_.clear();
  Citanie c;
  auto chyba = [&](int riadok, std::string sprava) {
    // Only the first fault is kept; later ones do not overwrite it.
    if (c.poskodeny) return;
    c.poskodeny = true;
    c.riadok = riadok;
    c.chyba = std::move(sprava);
  };
  // A file cut off mid-line: its last line is left out, since it may read as a shortened entry.
  const bool odseknuty = !text.empty() && text.back() != '\n';
  // With no newline at all rfind gives npos, and npos + 1 wraps round to 0: nothing is left, and
  // the getline below fails.
  std::istringstream vstup(odseknuty ? text.substr(0, text.rfind('\n') + 1) : text);
  std::string riadok;
  if (!std::getline(vstup, riadok)) {
    chyba(1, odseknuty ? "the file ends mid-line" : "empty file");
    return c;
  }
  int32_t v = 0;
  if (riadok.rfind(std::string(hlavicka) + " ", 0) != 0 ||
      !cislo(std::string_view(riadok).substr(hlavicka.size() + 1), 1, INT32_MAX, v)) {
    chyba(1, "not a score table");
    return c;
  }
  if (v != verzia) {
    chyba(1, "score table version " + std::to_string(v) + ", this game reads version " +
                 std::to_string(verzia));
    return c;
  }
  int cisloRiadku = 1;
  while (std::getline(vstup, riadok)) {
    ++cisloRiadku;
    // Blank lines are skipped but counted, so riadok still matches the file.
    if (riadok.empty()) continue;
    const std::vector<std::string> p = polia(riadok);
    ZapisSkore z;
    const bool dobre = p.size() == 6 && cislo(p[0], 0, INT32_MAX, z.skore) &&
                       cislo(p[1], 0, INT32_MAX, z.level) && cislo(p[2], 1, 3, z.obtiaznost) &&
                       !p[3].empty();
    if (!dobre) {
      chyba(cisloRiadku, "not an entry: '" + ukazka(riadok, 60) + "'");
      continue;
    }
    z.datum = p[3];
    z.zaznam = p[4] == "-" ? "" : p[4];
    z.meno = p[5];
    pridaj(std::move(z));
  }
  if (odseknuty) chyba(cisloRiadku + 1, "the file ends mid-line");
  return c;
}
