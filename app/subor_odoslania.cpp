/*
 * Keeps the queue of games to send as one text file each. nacitaj sorts the files into entries and
 * messages, going on to the next file after a fault; novyNazov finds a free name and zapis writes
 * an entry under the name it carries.
 */
#include "app/subor_odoslania.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/cely_subor.h"

namespace suborOdoslania {

QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik/odoslat";
}

Nacitanie nacitaj() {
  Nacitanie n;
  const QDir dir(priecinok());
  for (const QString& meno : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    const QString cesta = dir.filePath(meno);
    const CelySubor f = citajCelySubor(cesta, PolozkaOdoslania::najvacsiSubor);
    if (f.stav == CelySubor::Stav::neotvoreny) {
      // Perhaps readable later: left where it is.
      n.spravy << cesta + " " + f.chyba;
      continue;
    }
    QString chyba;
    if (f.stav == CelySubor::Stav::velky) {
      chyba = cesta + " is " + f.chyba + ", not a queued game";
    } else {
      // On a fault c.riadok and c.chyba go into the message as file, line and reason.
      const CitaniePolozky c = citajPolozku(std::string_view(f.obsah.constData(), f.obsah.size()));
      if (c.polozka) {
        n.polozky.push_back({meno, *c.polozka});
        continue;
      }
      chyba = cesta + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.chyba);
    }
    // The new name no longer ends in .txt, so the next nacitaj does not list the file again.
    const QString bokom =
        cesta + ".poskodeny-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    n.spravy << (QFile::rename(cesta, bokom) ? chyba + "; kept as " + bokom
                                             : chyba + "; it could not be moved aside");
  }
  return n;
}

QString zapis(const Polozka& polozka) {
  if (!QDir().mkpath(priecinok())) return "cannot make the folder " + priecinok();
  const QString cesta = priecinok() + "/" + polozka.subor;
  QSaveFile subor(cesta);
  const std::string text = zapisPolozku(polozka.hra);
  if (!subor.open(QIODevice::WriteOnly) ||
      subor.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !subor.commit()) {
    return "cannot write " + cesta + ": " + subor.errorString();
  }
  return {};
}

QString novyNazov(const QString& zaznam) {
  QString meno = zaznam.isEmpty()
                     ? "hra-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz")
                     : zaznam;
  // Never over another game's file.
  const QString zaklad = meno;
  // If abc.txt and abc-2.txt exist, the result is abc-3.txt. Nothing is created here, so the name
  // is taken only once zapis has written it.
  for (int i = 2; QFile::exists(priecinok() + "/" + meno + ".txt"); ++i)
    meno = zaklad + "-" + QString::number(i);
  return meno + ".txt";
}

}  // namespace suborOdoslania
