// libFuzzer target for nauvik-sim's scripts: the input read as a script file. It must either
// read as commands in tick order with their arguments in range, or be refused with a line inside
// the file and one readable line saying what is wrong; anything else (a crash, a sanitizer
// report, a hang) is a finding.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "objects/klavesy.h"
#include "replay/skript.h"
#include "spolocne_fuzz.h"

namespace {

using fuzz::nalez;

constexpr uint32_t vsetkyKlavesy = kHore | kDole | kVlavo | kVpravo | kFire | kCtrl;

void overPrikaz(const Prikaz& p) {
  const auto mimo = [&](int32_t od, int32_t po) { return p.hodnota < od || p.hodnota > po; };
  switch (p.druh) {
    case Prikaz::Druh::klavesy:
      if ((p.klavesy & ~vsetkyKlavesy) != 0) nalez("unknown keys", std::to_string(p.klavesy));
      break;
    case Prikaz::Druh::nova:
      break;
    case Prikaz::Druh::level:
      if (mimo(0, 100000)) nalez("a level out of range", std::to_string(p.hodnota));
      break;
    case Prikaz::Druh::obtiaznost:
      if (mimo(1, 3)) nalez("a difficulty out of range", std::to_string(p.hodnota));
      break;
    case Prikaz::Druh::skryvaju:
      if (mimo(0, 1)) nalez("a hiding setting out of range", std::to_string(p.hodnota));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velkost) {
  const std::string text(reinterpret_cast<const char*>(data), velkost);
  const int riadkov = fuzz::pocetRiadkov(text);
  std::istringstream vstup(text);
  std::vector<Prikaz> prikazy;
  ChybaSkriptu chyba;
  if (!citajSkript(vstup, prikazy, chyba)) {
    if (fuzz::ukazuj())
      std::fprintf(stderr, "refused: %d: %s\n", chyba.riadok, chyba.sprava.c_str());
    if (chyba.riadok < 1 || chyba.riadok > riadkov) {
      nalez("a refusal outside the file", std::to_string(chyba.riadok) + ": " + chyba.sprava);
    }
    fuzz::overSpravu(chyba.sprava, "the reader's refusal");
    return 0;
  }
  if (fuzz::ukazuj()) std::fprintf(stderr, "read: %zu commands\n", prikazy.size());
  int64_t tik = 1;
  int riadok = 0;
  for (const Prikaz& p : prikazy) {
    if (p.tik < tik) nalez("a command out of order", std::to_string(p.tik));
    tik = p.tik;
    if (p.riadok <= riadok || p.riadok > riadkov) {
      nalez("a command from a line outside the file", std::to_string(p.riadok));
    }
    riadok = p.riadok;
    overPrikaz(p);
  }
  return 0;
}
