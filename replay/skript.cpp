/*
 * Reads a script into timed commands and turns commands back into text. citajSkript splits each
 * line with slovaRiadku, then citajRiadokPrikazu checks the word count and the tick and leaves the
 * name and argument to citajPrikaz. The first fault stops the reading: the Sprava describing it is
 * passed up and tied to its line number by chybaNaRiadku. Reading and writing keys share one table
 * of names, so menaKlaves writes what citajKlavesy accepts.
 */
#include "replay/skript.h"

#include <charconv>
#include <sstream>

#include "replay/spravy_citania.h"
#include "replay/ukazka.h"

// The whole text must be a number that fits: "-3" passes, while "+5", "12x" and an empty text
// fail. cislo may be changed even on failure, as "12x" leaves 12 in it.
bool citajCislo(const std::string& text, int64_t& cislo) {
  const char* zaciatok = text.data();
  const char* koniec = text.data() + text.size();
  auto [p, ec] = std::from_chars(zaciatok, koniec, cislo);
  return ec == std::errc() && p == koniec;
}

ChybaSkriptu chybaNaRiadku(int riadok, Sprava sprava) {
  // Braces evaluate from left to right, so the English text is made before sprava is moved away.
  ChybaSkriptu chyba{riadok, sprava.poAnglicky(), std::move(sprava)};
  return chyba;
}

namespace {

constexpr std::pair<Klavesa, const char*> menaKlavesov[] = {
    {kHore, "up"},      {kDole, "down"}, {kVlavo, "left"},
    {kVpravo, "right"}, {kFire, "fire"}, {kCtrl, "ctrl"},
};

bool citajKlavesy(const std::string& zoznam, uint32_t& klavesy, Sprava& chyba) {
  klavesy = 0;
  if (zoznam == "none") return true;
  std::stringstream casti(zoznam);
  std::string meno;
  while (std::getline(casti, meno, ',')) {
    bool znama = false;
    for (auto [klavesa, m] : menaKlavesov) {
      if (meno == m) {
        // Repeated names are harmless, since the bit is simply set again.
        klavesy |= klavesa;
        znama = true;
      }
    }
    if (!znama) {
      chyba = {&spravyCitania::neznamaKlavesa, {ukazka(meno)}};
      return false;
    }
  }
  // getline yields no empty piece after a last comma, so "up," would pass the loop as "up". An
  // empty piece in the middle, as in "up,,left", has already failed there as an unknown key.
  if (zoznam.empty() || zoznam.back() == ',') {
    chyba = {&spravyCitania::prazdnaKlavesa, {ukazka(zoznam)}};
    return false;
  }
  return true;
}

// Checks one command with its argument; fills prikaz or chyba.
bool citajPrikaz(const std::vector<std::string>& slova, Prikaz& prikaz, Sprava& chyba) {
  // Needs the two or three words that citajRiadokPrikazu has checked for: tick, name and perhaps
  // an argument.
  const std::string& meno = slova[1];
  const bool maArgument = slova.size() == 3;
  auto bezArgumentu = [&]() {
    if (slova.size() != 2) {
      chyba = {&spravyCitania::bezArgumentu, {ukazka(meno)}};
      return false;
    }
    return true;
  };
  auto sArgumentom = [&](int64_t od, int64_t po, int64_t& cislo) {
    if (!maArgument) {
      chyba = {&spravyCitania::jedenArgument, {ukazka(meno)}};
      return false;
    }
    // Both limits are allowed values. The number is tested first, as cislo means nothing when
    // reading it failed.
    if (!citajCislo(slova[2], cislo) || cislo < od || cislo > po) {
      chyba = {&spravyCitania::celeCislo,
               {ukazka(meno), std::to_string(od), std::to_string(po), ukazka(slova[2])}};
      return false;
    }
    return true;
  };

  int64_t cislo = 0;
  if (meno == "keys") {
    if (!maArgument) {
      chyba = {&spravyCitania::zoznamKlaves, {}};
      return false;
    }
    prikaz.druh = Prikaz::Druh::klavesy;
    return citajKlavesy(slova[2], prikaz.klavesy, chyba);
  }
  if (meno == "nova") {
    prikaz.druh = Prikaz::Druh::nova;
    return bezArgumentu();
  }
  if (meno == "level") {
    prikaz.druh = Prikaz::Druh::level;
    if (!sArgumentom(0, 100000, cislo)) return false;
  } else if (meno == "obtiaznost") {
    prikaz.druh = Prikaz::Druh::obtiaznost;
    if (!sArgumentom(1, 3, cislo)) return false;
  } else if (meno == "skryvaju") {
    prikaz.druh = Prikaz::Druh::skryvaju;
    if (!sArgumentom(0, 1, cislo)) return false;
  } else {
    chyba = {&spravyCitania::neznamyPrikaz, {ukazka(meno)}};
    return false;
  }
  // The ranges above keep cislo within 0 to 100000, so nothing is lost in the narrowing.
  prikaz.hodnota = static_cast<int32_t>(cislo);
  return true;
}

}  // namespace

// Names come in the table's order, not as typed: "right,up" is written back as "up,right". Bits
// with no name in the table are left out.
std::string menaKlaves(uint32_t klavesy) {
  std::string mena;
  for (auto [klavesa, meno] : menaKlavesov) {
    if ((klavesy & klavesa) == 0) continue;
    if (!mena.empty()) mena += ',';
    mena += meno;
  }
  return mena.empty() ? "none" : mena;
}

std::vector<std::string> slovaRiadku(std::string riadok) {
  const auto komentar = riadok.find('#');
  // The comment may begin inside a word: "5 nova#x" gives "5" and "nova". A blank line or one with
  // only a comment gives no words.
  if (komentar != std::string::npos) riadok.erase(komentar);
  std::stringstream text(riadok);
  std::vector<std::string> slova;
  for (std::string slovo; text >> slovo;) slova.push_back(slovo);
  return slova;
}

bool citajRiadokPrikazu(const std::vector<std::string>& slova, int64_t poslednyTik, Prikaz& prikaz,
                        Sprava& chyba) {
  if (slova.size() < 2 || slova.size() > 3) {
    chyba = {&spravyCitania::riadokPrikazu, {}};
    return false;
  }
  if (!citajCislo(slova[0], prikaz.tik)) {
    chyba = {&spravyCitania::tikNieJeCislo, {ukazka(slova[0])}};
    return false;
  }
  if (prikaz.tik < 1) {
    chyba = {&spravyCitania::tikOdJedna, {std::to_string(prikaz.tik)}};
    return false;
  }
  // Equal ticks are allowed, so several commands can share one: after tick 30 another 30 is
  // accepted and 29 refused. This keeps the order TcitacPrikazov relies on.
  if (prikaz.tik < poslednyTik) {
    chyba = {&spravyCitania::tikPred, {std::to_string(prikaz.tik), std::to_string(poslednyTik)}};
    return false;
  }
  return citajPrikaz(slova, prikaz, chyba);
}

bool citajSkript(std::istream& vstup, std::vector<Prikaz>& prikazy, ChybaSkriptu& chyba) {
  std::string riadok;
  int cislo = 0;
  int64_t poslednyTik = 1;
  while (std::getline(vstup, riadok)) {
    ++cislo;
    const std::vector<std::string> slova = slovaRiadku(riadok);
    if (slova.empty()) continue;
    Prikaz prikaz;
    prikaz.riadok = cislo;
    Sprava sprava;
    if (!citajRiadokPrikazu(slova, poslednyTik, prikaz, sprava)) {
      chyba = chybaNaRiadku(cislo, std::move(sprava));
      return false;
    }
    poslednyTik = prikaz.tik;
    // Commands are added as they are read, so after a failure prikazy still holds those from the
    // lines before it.
    prikazy.push_back(prikaz);
  }
  // The loop ends both at the end of the input and on a read error; only bad() tells the error
  // apart. cislo is then the last line read.
  if (vstup.bad()) {
    chyba = chybaNaRiadku(cislo, {&spravyCitania::chybaCitania, {}});
    return false;
  }
  return true;
}

// Gives the command without its tick, in the words citajPrikaz reads; a full script line needs the
// tick put in front.
std::string textPrikazu(const Prikaz& p) {
  switch (p.druh) {
    case Prikaz::Druh::klavesy:
      return "keys " + menaKlaves(p.klavesy);
    case Prikaz::Druh::nova:
      return "nova";
    case Prikaz::Druh::level:
      return "level " + std::to_string(p.hodnota);
    case Prikaz::Druh::obtiaznost:
      return "obtiaznost " + std::to_string(p.hodnota);
    case Prikaz::Druh::skryvaju:
      return "skryvaju " + std::to_string(p.hodnota);
  }
  return {};
}
