// libFuzzer target for the score table: what a game does when it enters a score, with the file
// it finds on disk. The input is up to three parts separated by form feeds:
//   <the file on disk> \f <the new entry, one line as the file writes it> \f <the table the game
//   read at its start>
// The table the game holds takes in the file's entries, the new entry is added, the table is
// written and read back. A finding is a crash, a sanitizer report, or any of:
//   - a damaged file whose first bad line lies outside it, or whose message is not one readable
//     line;
//   - an entry read that the table could not write back as it is (a field out of range, a tab or
//     a line break inside one), or more than ten, or out of order;
//   - a table written that reads back damaged or different;
//   - the new entry, or an old entry that could be read, missing although it ranks among the ten.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/tabulka_skore.h"
#include "spolocne_fuzz.h"

namespace {

using fuzz::nalez;

std::vector<std::string_view> casti(std::string_view text) {
  std::vector<std::string_view> c;
  for (size_t f = text.find('\f'); f != std::string_view::npos && c.size() < 2;
       f = text.find('\f')) {
    c.push_back(text.substr(0, f));
    text.remove_prefix(f + 1);
  }
  c.push_back(text);
  return c;
}

// At least as good as the other: a score above, or the same score not from a later game.
bool nieHorsi(const ZapisSkore& a, const ZapisSkore& b) {
  return a.skore > b.skore || (a.skore == b.skore && a.datum <= b.datum);
}

bool bezOddelovacov(const std::string& pole) {
  return pole.find_first_of("\t\n") == std::string::npos;
}

void overTabulku(const TtabulkaSkore& t, const char* ktora) {
  const auto& z = t.zapisy();
  if (z.size() > TtabulkaSkore::kolko) nalez("more than ten entries", ktora);
  for (size_t i = 0; i < z.size(); ++i) {
    const ZapisSkore& e = z[i];
    if (e.skore < 0 || e.level < 0 || e.obtiaznost < 1 || e.obtiaznost > 3 || e.datum.empty() ||
        !bezOddelovacov(e.datum) || !bezOddelovacov(e.zaznam) || e.zaznam == "-" ||
        e.meno != upravMeno(e.meno)) {
      nalez("an entry the table cannot write back as it is", ktora);
    }
    if (i > 0 && !nieHorsi(z[i - 1], e)) nalez("entries out of order", ktora);
  }
}

TtabulkaSkore citaj(std::string_view text, const char* ktora) {
  TtabulkaSkore t;
  const TtabulkaSkore::Citanie c = t.citaj(std::string(text));
  if (fuzz::ukazuj() && c.poskodeny) {
    std::fprintf(stderr, "%s damaged: %d: %s\n", ktora, c.riadok, c.chyba.c_str());
  }
  if (c.poskodeny) {
    if (c.riadok < 1 || c.riadok > fuzz::pocetRiadkov(text) + 1) {
      nalez("a first bad line outside the file", std::to_string(c.riadok) + ": " + c.chyba);
    }
    fuzz::overSpravu(c.chyba, ktora);
  }
  overTabulku(t, ktora);
  return t;
}

// The new entry as the game makes it: its numbers in range, a date and a replay name of its own
// making (no tabs or line breaks), the name as the player typed it.
ZapisSkore novyZapis(std::string_view riadok) {
  ZapisSkore z;
  std::vector<std::string> p;
  for (size_t tab; p.size() < 5 && (tab = riadok.find('\t')) != std::string_view::npos;) {
    p.emplace_back(riadok.substr(0, tab));
    riadok.remove_prefix(tab + 1);
  }
  p.emplace_back(riadok);
  p.resize(6);
  auto cislo = [](const std::string& t, int32_t od, int32_t po) {
    int64_t n = 0;
    for (char c : t) n = (n * 10 + static_cast<unsigned char>(c) % 10) % (int64_t{po} - od + 1);
    return static_cast<int32_t>(od + n);
  };
  auto pole = [](std::string t) {
    std::erase_if(t, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return t;
  };
  z.skore = cislo(p[0], 0, INT32_MAX);
  z.level = cislo(p[1], 0, INT32_MAX);
  z.obtiaznost = cislo(p[2], 1, 3);
  z.datum = pole(p[3]);
  if (z.datum.empty()) z.datum = "2026-12-16T08:00:00";
  z.zaznam = pole(p[4]) == "-" ? "" : pole(p[4]);
  z.meno = p[5];
  return z;
}

bool je(const TtabulkaSkore& t, const ZapisSkore& z) {
  for (const ZapisSkore& e : t.zapisy()) {
    if (e == z) return true;
  }
  return false;
}

// The entry is there, or the table is full of entries at least as good.
void overMiesto(const TtabulkaSkore& t, const ZapisSkore& z, const char* co) {
  if (je(t, z)) return;
  const auto& v = t.zapisy();
  if (v.size() < TtabulkaSkore::kolko || !nieHorsi(v.back(), z)) nalez(co, z.meno);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velkost) {
  const std::vector<std::string_view> c =
      casti(std::string_view(reinterpret_cast<const char*>(data), velkost));
  const TtabulkaSkore naDisku = citaj(c[0], "the file on disk");
  TtabulkaSkore hra = c.size() > 2 ? citaj(c[2], "the table read at start") : TtabulkaSkore();
  const TtabulkaSkore predtym = hra;

  hra.zluc(naDisku);
  ZapisSkore novy = novyZapis(c.size() > 1 ? c[1] : std::string_view());
  const int miesto = hra.pridaj(novy);
  novy.meno = upravMeno(novy.meno);
  overTabulku(hra, "the merged table");
  if (miesto >= 0 && (static_cast<size_t>(miesto) >= hra.zapisy().size() ||
                      !(hra.zapisy()[static_cast<size_t>(miesto)] == novy))) {
    nalez("the new entry is not at the place given", std::to_string(miesto));
  }

  const std::string text = hra.zapis();
  TtabulkaSkore znova;
  const TtabulkaSkore::Citanie cz = znova.citaj(text);
  if (cz.poskodeny) nalez("the table written reads back damaged", cz.chyba + "\n" + text);
  if (znova.zapisy() != hra.zapisy()) nalez("the table written reads back as another", text);

  overMiesto(znova, novy, "the new entry is missing");
  for (const ZapisSkore& e : naDisku.zapisy()) overMiesto(znova, e, "an entry of the file is lost");
  for (const ZapisSkore& e : predtym.zapisy()) overMiesto(znova, e, "an entry of the game is lost");
  return 0;
}
