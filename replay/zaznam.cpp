/*
 * Writes a recorded game as text and reads it back, checking it line by line. The writer merges
 * two lists, commands and states, into one sequence by tick. The reader takes the header in its
 * fixed order, then sorts body lines by their second word into states, the end line and commands,
 * while poslednyTik keeps ticks from going back and stavby adds built levels to the tick limit.
 * The first fault stops it with the line's number, and the record is then left partly filled.
 */
#include "replay/zaznam.h"

#include <array>
#include <string_view>

#include "replay/spravy_citania.h"
#include "replay/ukazka.h"

namespace {

constexpr std::string_view hlavicka = "nauvik-replay";

// Indexed by the value of Tzaznam::Koniec, in writing and in reading, so the order must be that of
// the enum.
constexpr std::array<std::string_view, 3> menaKoncov = {"koniecHry", "nova", "odchod"};

std::string prikazRiadok(const Prikaz& p) {
  return std::to_string(p.tik) + " " + textPrikazu(p);
}

std::string stavRiadok(const Tzaznam::Stav& s) {
  return std::to_string(s.level) + " " + std::to_string(s.zivoty) + " " + std::to_string(s.skore);
}

// Reads "<name> <whole number>" of the header into cislo, within [od, po].
bool citajPolozku(const std::vector<std::string>& slova, std::string_view meno, int64_t od,
                  int64_t po, int64_t& cislo, Sprava& chyba) {
  if (slova.size() != 2 || slova[0] != meno) {
    chyba = {&spravyCitania::polozkaHlavicky, {std::string(meno)}};
    return false;
  }
  // The range is tested only once citajCislo has succeeded, and it is what makes the callers'
  // later casts to 32 bits lossless.
  if (!citajCislo(slova[1], cislo) || cislo < od || cislo > po) {
    chyba = {&spravyCitania::celeCislo,
             {std::string(meno), std::to_string(od), std::to_string(po), ukazka(slova[1])}};
    return false;
  }
  return true;
}

// Reads level, lives and score from the three words starting at od; the caller must have checked
// that they are there. stav.tik is left to the caller, and stav is written only when all three
// numbers pass.
bool citajStav(const std::vector<std::string>& slova, size_t od, const LimityZaznamu& limity,
               Tzaznam::Stav& stav, Sprava& chyba) {
  int64_t cisla[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!citajCislo(slova[od + i], cisla[i]) || cisla[i] < 0 || cisla[i] > INT32_MAX) {
      chyba = {&spravyCitania::nieJeStav, {ukazka(slova[od + i])}};
      return false;
    }
  }
  if (cisla[0] > limity.level) {
    chyba = {&spravyCitania::levelNad, {std::to_string(cisla[0]), std::to_string(limity.level)}};
    return false;
  }
  if (cisla[2] > Tzaznam::najvyssieSkore) {
    chyba = {&spravyCitania::skoreNad,
             {std::to_string(cisla[2]), std::to_string(Tzaznam::najvyssieSkore)}};
    return false;
  }
  stav.level = static_cast<int32_t>(cisla[0]);
  stav.zivoty = static_cast<int32_t>(cisla[1]);
  stav.skore = static_cast<int32_t>(cisla[2]);
  return true;
}

}  // namespace

std::string zapisZaznam(const Tzaznam& z) {
  std::string text = std::string(hlavicka) + " " + std::to_string(Tzaznam::verzia) + "\n";
  text += "pravidla " + std::to_string(z.pravidla) + "\n";
  text += "semienko " + std::to_string(z.semienko) + "\n";
  text += "obtiaznost " + std::to_string(z.obtiaznost) + "\n";
  text += "skryvaju " + std::to_string(z.skryvaju ? 1 : 0) + "\n";
  text += "skore " + std::to_string(z.skore) + "\n";
  text += "zivoty " + std::to_string(z.zivoty) + "\n";
  text += "zomrel " + std::to_string(z.zomrel ? 1 : 0) + "\n";
  // Commands and states in tick order; a state comes after the commands of its tick.
  size_t b = 0;
  for (const Prikaz& p : z.prikazy) {
    // Strictly less: a state of tick 5 waits until the commands of tick 5 are written. Both lists
    // must already be in tick order, or the reader will refuse the file.
    for (; b < z.body.size() && z.body[b].tik < p.tik; ++b) {
      text += std::to_string(z.body[b].tik) + " stav " + stavRiadok(z.body[b]) + "\n";
    }
    text += prikazRiadok(p) + "\n";
  }
  // What remains are the states from the last command's tick on, or all of them when there are no
  // commands.
  for (; b < z.body.size(); ++b) {
    text += std::to_string(z.body[b].tik) + " stav " + stavRiadok(z.body[b]) + "\n";
  }
  text += std::to_string(z.koniec.tik) + " koniec " + stavRiadok(z.koniec) + " " +
          std::string(menaKoncov[static_cast<size_t>(z.ako)]) + "\n";
  return text;
}

bool citajZaznam(std::istream& vstup, Tzaznam& z, ChybaSkriptu& chyba,
                 const LimityZaznamu& limity) {
  z = Tzaznam{};
  std::string riadok;
  int cislo = 0;
  // Returns false so that a fault can be reported and the reading ended in one statement; cislo is
  // captured by reference, so the line named is the current one.
  auto zle = [&](Sprava sprava) {
    chyba = chybaNaRiadku(cislo, std::move(sprava));
    return false;
  };

  // The header: the format's name and version, then the starting state in a fixed order.
  if (!std::getline(vstup, riadok)) return zle({&spravyCitania::prazdnySubor, {}});
  ++cislo;
  {
    const std::vector<std::string> slova = slovaRiadku(riadok);
    int64_t verzia = 0;
    if (slova.size() != 2 || slova[0] != hlavicka || !citajCislo(slova[1], verzia)) {
      return zle({&spravyCitania::nieJeZaznam,
                  {std::string(hlavicka) + " " + std::to_string(Tzaznam::verzia)}});
    }
    // Tested apart from the format's name, so that a replay of another version is told from a file
    // that is no replay.
    if (verzia != Tzaznam::verzia) {
      return zle({&spravyCitania::inaVerzia, {ukazka(slova[1]), std::to_string(Tzaznam::verzia)}});
    }
  }
  struct Polozka {
    std::string_view meno;
    int64_t od, po;
    int64_t hodnota = 0;
  };
  // The order is that of the lines in the file, and the indices 0 to 5 below rely on it.
  std::array<Polozka, 6> polozky = {{{"semienko", 0, UINT32_MAX},
                                     {"obtiaznost", 1, 3},
                                     {"skryvaju", 0, 1},
                                     {"skore", 0, Tzaznam::najvyssieSkore},
                                     {"zivoty", 0, INT32_MAX},
                                     {"zomrel", 0, 1}}};
  // Files from before the rules had a version have no such line: they are version 1.
  z.pravidla = 1;
  // True when the line in riadok is still to be used: without a "pravidla" line, the second line
  // is already "semienko", and the loop below must not read past it.
  bool dalsiNacitany = false;
  if (!std::getline(vstup, riadok)) return zle({&spravyCitania::koniecVHlavicke, {}});
  ++cislo;
  if (std::vector<std::string> slova = slovaRiadku(riadok); !slova.empty() && slova[0] == "pravidla") {
    int64_t verzia = 0;
    Sprava sprava;
    if (!citajPolozku(slova, "pravidla", 1, INT32_MAX, verzia, sprava)) return zle(sprava);
    z.pravidla = static_cast<int32_t>(verzia);
  } else {
    dalsiNacitany = true;
  }
  for (Polozka& p : polozky) {
    if (dalsiNacitany) {
      dalsiNacitany = false;
    } else {
      if (!std::getline(vstup, riadok)) return zle({&spravyCitania::koniecVHlavicke, {}});
      ++cislo;
    }
    Sprava sprava;
    if (!citajPolozku(slovaRiadku(riadok), p.meno, p.od, p.po, p.hodnota, sprava))
      return zle(sprava);
  }
  z.semienko = static_cast<uint32_t>(polozky[0].hodnota);
  z.obtiaznost = static_cast<int32_t>(polozky[1].hodnota);
  z.skryvaju = polozky[2].hodnota != 0;
  z.skore = static_cast<int32_t>(polozky[3].hodnota);
  z.zivoty = static_cast<int32_t>(polozky[4].hodnota);
  z.zomrel = polozky[5].hodnota != 0;

  // The body: commands and states in tick order, closed by exactly one end line.
  int64_t poslednyTik = 1;
  int64_t stavby = 0;  // levels built by commands
  bool skoncene = false;
  // On true the fault is already in chyba, so the caller just returns false. With a limit of
  // 2400000 and 3 levels built, tick 2399997 passes and 2399998 does not.
  auto zaLimitom = [&](int64_t tik) {
    if (tik + stavby <= limity.tikov) return false;
    if (stavby > 0) {
      zle({&spravyCitania::tikZaSoStavbami,
           {std::to_string(tik), std::to_string(limity.tikov), std::to_string(stavby)}});
    } else {
      zle({&spravyCitania::tikZa, {std::to_string(tik), std::to_string(limity.tikov)}});
    }
    return true;
  };
  while (std::getline(vstup, riadok)) {
    ++cislo;
    const std::vector<std::string> slova = slovaRiadku(riadok);
    // Comes before the test of skoncene, so blank lines and comments are allowed after the end
    // line.
    if (slova.empty()) continue;
    if (skoncene) return zle({&spravyCitania::zaKoncom, {}});
    if (slova.size() >= 2 && (slova[1] == "stav" || slova[1] == "koniec")) {
      const bool jeKoniec = slova[1] == "koniec";
      if (slova.size() != (jeKoniec ? 6u : 5u)) {
        return zle({jeKoniec ? &spravyCitania::riadokKonca : &spravyCitania::riadokStavu, {}});
      }
      Tzaznam::Stav stav;
      // An equal tick is accepted, as a state shares the tick of the commands before it;
      // poslednyTik starts at 1, which rules out 0 and less.
      if (!citajCislo(slova[0], stav.tik) || stav.tik < poslednyTik) {
        return zle({&spravyCitania::tikOd, {ukazka(slova[0]), std::to_string(poslednyTik)}});
      }
      if (zaLimitom(stav.tik)) return false;
      Sprava sprava;
      if (!citajStav(slova, 2, limity, stav, sprava)) return zle(sprava);
      poslednyTik = stav.tik;
      if (!jeKoniec) {
        z.body.push_back(stav);
        continue;
      }
      size_t ako = 0;
      while (ako < menaKoncov.size() && menaKoncov[ako] != slova[5]) ++ako;
      // The search stops at the size of the array when no name matched; any smaller index is the
      // value of Koniec.
      if (ako == menaKoncov.size()) {
        return zle({&spravyCitania::neznamyKoniec, {ukazka(slova[5])}});
      }
      z.koniec = stav;
      z.ako = static_cast<Tzaznam::Koniec>(ako);
      // Reading goes on after the end line, so that anything but blanks and comments behind it is
      // found.
      skoncene = true;
      continue;
    }
    Prikaz prikaz;
    prikaz.riadok = cislo;
    Sprava sprava;
    if (!citajRiadokPrikazu(slova, poslednyTik, prikaz, sprava)) return zle(sprava);
    if (prikaz.druh == Prikaz::Druh::level && prikaz.hodnota > limity.level) {
      return zle({&spravyCitania::levelNad,
                  {std::to_string(prikaz.hodnota), std::to_string(limity.level)}});
    }
    // Counted before the limit is tested, so that the level this very command builds is included;
    // a new game counts as one too.
    stavby += prikaz.druh == Prikaz::Druh::level || prikaz.druh == Prikaz::Druh::nova;
    if (zaLimitom(prikaz.tik)) return false;
    poslednyTik = prikaz.tik;
    z.prikazy.push_back(prikaz);
  }
  // getline stops the loop both at the end of the file and on a failed read. This test must come
  // first, or a read error would be reported as a replay cut short.
  if (vstup.bad()) return zle({&spravyCitania::chybaCitania, {}});
  if (!skoncene) return zle({&spravyCitania::bezKonca, {}});
  return true;
}
