#pragma once

#include <QString>
#include <optional>

#include "replay/zaznam.h"

// The replays of the games played, as files in $XDG_DATA_HOME/nauvik/replays/, named by the
// moment they were saved so that names sort by age. Only the newest 50 are kept.
namespace zaznamyHier {

constexpr int kolkoNechat = 50;

QString priecinok();

// Writes the replay whole and atomically (a temporary file, then renamed), then drops the
// oldest beyond the newest 50. Returns the file written, or an empty string with chyba set.
QString uloz(const Tzaznam& zaznam, QString& chyba);

// The newest replay file, or an empty string when there is none.
QString najnovsi();

// Reads a replay file; on a fault fills chyba with the file, the line and what is wrong.
std::optional<Tzaznam> nacitaj(const QString& subor, QString& chyba);

}  // namespace zaznamyHier
