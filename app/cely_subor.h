#pragma once

#include <QByteArray>
#include <QString>

// A file the player keeps or was handed, read whole, but never more than najviac bytes of it:
// a larger file, or one that never ends (a FIFO, a device), is refused after that much, so that
// no file can fill the memory.
struct CelySubor {
  enum class Stav { precitany, neotvoreny, velky };
  Stav stav = Stav::neotvoreny;
  QByteArray obsah;  // when precitany
  QString chyba;     // otherwise: why, without the file's name ("larger than 16 MiB")
  QString preHraca;  // the same in the player's language
};

CelySubor citajCelySubor(const QString& cesta, qint64 najviac);
