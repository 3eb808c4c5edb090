#pragma once

#include <QString>

#include "session/tabulka_skore.h"

// The high-score table on disk: $XDG_DATA_HOME/nauvik/skore.txt, shared by every running game.
namespace suborSkore {

QString cesta();
// Where the replays of the table's games are kept, apart from the newest-50 rule.
QString priecinokZaznamov();

struct Nacitanie {
  TtabulkaSkore tabulka;
  QString sprava;  // empty when all was well; else what was wrong and where the file went
};

// Reads the table as far as it can. A damaged, foreign or newer file is renamed aside (never
// deleted) and the entries it held that could be read are kept.
Nacitanie nacitaj();

// Adds an entry safely beside other running games: takes the lock, reads the file again,
// merges, writes it whole and atomically. Fills tabulka with the table as written; returns the
// entry's place (0 the best) or -1 when it did not enter. On failure fills chyba.
int pridaj(const ZapisSkore& zapis, TtabulkaSkore& tabulka, QString& chyba);

}  // namespace suborSkore
