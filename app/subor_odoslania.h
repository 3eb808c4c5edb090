#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "session/fronta_odoslania.h"

// The games queued for the world's table on disk: $XDG_DATA_HOME/nauvik/odoslat/, one file
// <name>.txt a game, each written whole and atomically. A damaged file is renamed aside
// (<name>.txt.poskodeny-<date>), never deleted, and said once.
namespace suborOdoslania {

QString priecinok();

struct Polozka {
  QString subor;  // the file's name in the folder
  PolozkaOdoslania hra;
};

struct Nacitanie {
  std::vector<Polozka> polozky;  // oldest first (by name, which begins with the date)
  QStringList spravy;            // one line for each file set aside or unreadable
};
Nacitanie nacitaj();

// Writes an entry whole and atomically; returns what went wrong, or an empty string.
QString zapis(const Polozka& polozka);

// A file name for a new game; zaznam the replay's own name when it has one.
QString novyNazov(const QString& zaznam);

}  // namespace suborOdoslania
