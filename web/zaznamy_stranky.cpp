// The page's replays, kept in the browser's localStorage one key a replay
// ("nauvik.zaznam.<name>"), named and kept by TzaznamyHier as the desktop's files are. A damaged
// replay, found in the list or about to give way, is set aside under
// "nauvik.zaznam.poskodeny.<name>" instead (numbered when that is taken), never deleted, and the
// console says so.

#include "web/zaznamy_stranky.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "replay/zaznam.h"
#include "web/ulozisko_stranky.h"

namespace {

const std::string predpona = "nauvik.zaznam.";

bool citatelny(const std::string& text, ChybaSkriptu& chyba) {
  std::istringstream vstup(text);
  Tzaznam z;
  return citajZaznam(vstup, z, chyba);
}

class TlocalStorage : public Tulozisko {
 public:
  std::vector<std::string> mena() const override {
    std::vector<std::string> mena;
    for (const std::string& kluc : ulozisko::kluce(predpona))
      mena.push_back(kluc.substr(predpona.size()));
    return mena;
  }

  bool existuje(const std::string& meno) const override { return text(meno).has_value(); }

  Zapis zapis(const std::string& meno, const std::string& text, std::string& chyba) override {
    bool plne = false;
    chyba = ulozisko::zapis(predpona + meno, text, &plne);
    return chyba.empty() ? Zapis::ok : plne ? Zapis::plne : Zapis::chyba;
  }

  // A damaged replay is set aside rather than lost; with no room for that it stays.
  void uvolni(const std::string& meno) override {
    const std::optional<std::string> t = text(meno);
    ChybaSkriptu chyba;
    if (t && !citatelny(*t, chyba)) {
      odlozPoskodeny(meno, chyba);
      return;
    }
    ulozisko::zmaz(predpona + meno);
  }

  static std::optional<std::string> text(const std::string& meno) {
    return ulozisko::citaj(predpona + meno);
  }

  static void odlozPoskodeny(const std::string& meno, const ChybaSkriptu& chyba) {
    const std::string kluc = predpona + meno;
    const std::string bokom =
        ulozisko::presun(kluc, predpona + "poskodeny." + meno).value_or(std::string());
    ulozisko::varuj(
        ("nauvik: the replay '" + kluc + "' is damaged at line " + std::to_string(chyba.riadok) +
         ": " + chyba.sprava +
         (bokom.empty() ? "; the storage has no room to set it aside, it stays where it is"
                        : "; it is kept as '" + bokom + "'")));
  }
};

}  // namespace

TzaznamyHier& zaznamyStranky() {
  static TlocalStorage ulozisko;
  static TzaznamyHier zaznamy(ulozisko);
  return zaznamy;
}

std::optional<std::string> textZaznamuStranky(const std::string& meno) {
  return TlocalStorage::text(meno);
}

void odlozPoskodenyZaznam(const std::string& meno, const ChybaSkriptu& chyba) {
  TlocalStorage::odlozPoskodeny(meno, chyba);
}
