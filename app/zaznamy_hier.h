#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "replay/zaznam.h"
#include "session/ulozisko_zaznamov.h"

// The replays of the games played, as files <name>.replay in $XDG_DATA_HOME/nauvik/replays/;
// how they are named and how many are kept is TzaznamyHier's rule.
namespace zaznamyHier {

constexpr int kolkoNechat = static_cast<int>(TzaznamyHier::kolkoNechat);

QString priecinok();

// The replay folder as a place to keep replays: each written whole and atomically (a temporary
// file, then renamed).
class Tpriecinok : public Tulozisko {
 public:
  std::vector<std::string> mena() const override;
  bool existuje(const std::string& meno) const override;
  Zapis zapis(const std::string& meno, const std::string& text, std::string& chyba) override;
  void uvolni(const std::string& meno) override;
};

// The file of a kept replay's name.
QString subor(const std::string& meno);

// Keeps the replay by the rule; returns the file written, or an empty string with chyba set.
QString uloz(const Tzaznam& zaznam, QString& chyba);

// The newest replay file, or an empty string when there is none.
QString najnovsi();

// Why a replay file cannot be played: for the log in English ("FILE:LINE: what is wrong"), and
// for the player in the game's language, with the file's name, the line and what is wrong.
struct ChybaZaznamu {
  QString preLog;
  QString preHraca;
};

// Reads a replay file; on a fault fills chyba.
std::optional<Tzaznam> nacitaj(const QString& subor, ChybaZaznamu& chyba);

}  // namespace zaznamyHier
