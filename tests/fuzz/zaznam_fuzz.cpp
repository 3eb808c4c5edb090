// libFuzzer target for replay files, as every front end reads them: a replay downloaded, dropped
// on the page, opened with ?replay=, or proved for the score table. The input is read with the
// reader's limits made small, so that whatever it accepts is played whole in a fraction of a
// second: a replay whose proof would take longer must be refused by those limits, never left
// to the fuzzer's time-out.
//
// A finding is a crash, a sanitizer report, or any of:
//   - a refusal whose line lies outside the file, or whose message is not one readable line;
//   - an accepted replay beyond the limits, or one that reads back differently once written;
//   - a proof that takes longer than its budget, or whose verdict lies outside the game.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sstream>
#include <string>

#include "replay/kontrola.h"
#include "replay/zaznam.h"
#include "spolocne_fuzz.h"

namespace {

using fuzz::nalez;

// Two thousand ticks up to level ten: a proof of a fraction of a second under the sanitizers.
constexpr LimityZaznamu limity{.tikov = 2000, .level = 10};
// CPU seconds a proof within those limits may take: about ten times what the worst one does.
constexpr double rozpocetDokazu = 3.0;

void overUdaje(const Tzaznam& z) {
  int64_t tik = 1;
  int64_t stavby = 0;
  for (const Prikaz& p : z.prikazy) {
    if (p.tik < tik || p.tik > z.koniec.tik) nalez("a command out of order", std::to_string(p.tik));
    tik = p.tik;
    if (p.druh == Prikaz::Druh::level && p.hodnota > limity.level) {
      nalez("a level over the limit", std::to_string(p.hodnota));
    }
    stavby += p.druh == Prikaz::Druh::level || p.druh == Prikaz::Druh::nova;
  }
  if (z.koniec.tik + stavby > limity.tikov) {
    nalez("more ticks and levels built than the limit", std::to_string(z.koniec.tik + stavby));
  }
  tik = 1;
  for (const Tzaznam::Stav& s : z.body) {
    if (s.tik < tik || s.tik > z.koniec.tik) nalez("a state out of order", std::to_string(s.tik));
    tik = s.tik;
    if (s.level > limity.level) nalez("a state's level over the limit", std::to_string(s.level));
  }
  if (z.koniec.level > limity.level) nalez("the end's level over the limit", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velkost) {
  const std::string text(reinterpret_cast<const char*>(data), velkost);
  std::istringstream vstup(text);
  Tzaznam z;
  ChybaSkriptu chyba;
  if (!citajZaznam(vstup, z, chyba, limity)) {
    if (fuzz::ukazuj())
      std::fprintf(stderr, "refused: %d: %s\n", chyba.riadok, chyba.sprava.c_str());
    // An empty file has no line to name: it says so as line 0.
    if (chyba.riadok < (text.empty() ? 0 : 1) || chyba.riadok > fuzz::pocetRiadkov(text) + 1) {
      nalez("a refusal outside the file", std::to_string(chyba.riadok) + ": " + chyba.sprava);
    }
    fuzz::overSpravu(chyba.sprava, "the reader's refusal");
    return 0;
  }
  overUdaje(z);

  // What the recorder writes of it, the reader reads as the same game.
  std::istringstream zapis(zapisZaznam(z));
  Tzaznam znova;
  if (!citajZaznam(zapis, znova, chyba, limity)) {
    nalez("the replay written back is refused",
          std::to_string(chyba.riadok) + ": " + chyba.sprava + "\n" + zapisZaznam(z));
  }
  if (!(znova == z)) nalez("the replay written back reads as another", zapisZaznam(z));

  const std::clock_t od = std::clock();
  const VysledokKontroly v = skontrolujZaznam(z);
  const double sekundy = static_cast<double>(std::clock() - od) / CLOCKS_PER_SEC;
  if (fuzz::ukazuj()) std::fprintf(stderr, "proof (%.3f s): %s\n", sekundy, v.sprava.c_str());
  if (sekundy > rozpocetDokazu) {
    nalez("a proof over its budget", std::to_string(sekundy) + " s, to tick " +
                                         std::to_string(z.koniec.tik) + ": " + v.sprava);
  }
  if (v.tik < 0 || v.tik > z.koniec.tik) nalez("a verdict outside the game", v.sprava);
  fuzz::overSpravu(v.sprava, "the checker's verdict");
  return 0;
}
