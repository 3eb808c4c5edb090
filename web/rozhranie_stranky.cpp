// Writes the page's rozhranie.js, what the page's script and the game module say to each other:
// the menu's command numbers, the key bits, the fields of each text the module hands the page
// and the largest replay, all from the module's own tables. Run by the build:
//   nauvik-rozhranie <where rozhranie.js goes>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "objects/klavesy.h"
#include "replay/zaznam.h"
#include "session/dokaz.h"
#include "web/prikazy_stranky.h"
#include "web/riadky_stranky.h"

namespace {

template <typename T, size_t N>
std::string polia(const std::array<PoleRiadku<T>, N>& p) {
  std::string s = "Object.freeze([";
  for (size_t i = 0; i < N; ++i) {
    s += std::string(i > 0 ? ", " : "") + "{ meno: '" + p[i].meno +
         "', cislo: " + (p[i].cislo ? "true" : "false") + " }";
  }
  return s + "])";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: nauvik-rozhranie <rozhranie.js>\n";
    return 2;
  }
  std::string js =
      "// Written by the build from the game module's tables (web/prikazy_stranky.h,\n"
      "// web/riadky_stranky.h, objects/klavesy.h): change those, not this.\n\n";

  js += "// nauvik_prikaz's commands.\nexport const PRIKAZ = Object.freeze({";
  for (size_t i = 0; i < menaPrikazovStranky.size(); ++i) {
    js += std::string(i > 0 ? ", " : " ") + menaPrikazovStranky[i].first + ": " +
          std::to_string(menaPrikazovStranky[i].second);
  }
  js += " });\n\n";

  js += "// The bits of the keys held, nauvik_tik's first argument.\n";
  js += "export const KLAVESA = Object.freeze({ hore: " + std::to_string(kHore) +
        ", dole: " + std::to_string(kDole) + ", vlavo: " + std::to_string(kVlavo) +
        ", vpravo: " + std::to_string(kVpravo) + ", fire: " + std::to_string(kFire) +
        ", ctrl: " + std::to_string(kCtrl) + " });\n\n";

  js +=
      "// The fields of each row of nauvik_texty, nauvik_skoreZapisy, nauvik_dokaz and "
      "nauvik_zaznamy.\n";
  js += "export const POLIA_TEXTU = " + polia(poliaTextu) + ";\n";
  js += "export const POLIA_SKORE = " + polia(poliaSkore) + ";\n";
  js += "export const POLIA_DOKAZU = " + polia(poliaDokazu) + ";\n";
  js += "export const POLIA_ZAZNAMU = " + polia(poliaZaznamu) + ";\n\n";

  js += "// Every verdict a proof can give.\nexport const DRUHY_DOKAZU = Object.freeze([";
  for (int i = 0;; ++i) {
    const auto druh = static_cast<VerdiktDokazu::Druh>(i);
    js += std::string(i > 0 ? ", " : "") + "'" + std::string(menoVerdiktu(druh)) + "'";
    if (druh == VerdiktDokazu::Druh::inePravidla) break;  // the last
  }
  js += "]);\n\n";

  js += "// The largest replay file read: a larger one is refused unread.\n";
  js += "export const NAJVACSI_ZAZNAM = " + std::to_string(Tzaznam::najvacsiSubor) + ";\n";

  // Whole or not at all: a build stopped halfway leaves no half a file.
  const std::string docasny = std::string(argv[1]) + ".tmp";
  {
    std::ofstream f(docasny, std::ios::binary);
    f << js;
    if (!f.flush()) {
      std::cerr << docasny << ": cannot be written\n";
      return 1;
    }
  }
  if (std::rename(docasny.c_str(), argv[1]) != 0) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
