#include "app/subor_skore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/cely_subor.h"

namespace suborSkore {

namespace {

QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik";
}

// Writes the table whole and atomically; returns what went wrong, or an empty string.
QString zapisTabulku(const TtabulkaSkore& tabulka) {
  QSaveFile subor(cesta());
  const std::string text = tabulka.zapis();
  if (!subor.open(QIODevice::WriteOnly) ||
      subor.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !subor.commit()) {
    return "cannot write " + cesta() + ": " + subor.errorString();
  }
  return {};
}

// Reads the file into the table, with the lock held. Returns an empty string when it is fine or
// missing; otherwise says what is wrong, after renaming the file aside and writing the entries
// it could read back as a new table, so that the next start shows them too. nechany tells a file
// left in place unread (it could not be opened or moved aside), never to be written over blind.
QString citaj(TtabulkaSkore& tabulka, bool& nechany) {
  nechany = false;
  const QString subor = cesta();
  QFileInfo info(subor);
  if (!info.exists()) return {};
  QString chyba;
  const CelySubor f =
      info.isDir() ? CelySubor{} : citajCelySubor(subor, TtabulkaSkore::najvacsiSubor);
  if (info.isDir()) {
    chyba = subor + " is a folder, not a score table";
  } else if (f.stav == CelySubor::Stav::neotvoreny) {
    nechany = true;
    return subor + " " + f.chyba;
  } else if (f.stav == CelySubor::Stav::velky) {
    chyba = subor + " is " + f.chyba + ", not a score table";
  } else {
    const TtabulkaSkore::Citanie c = tabulka.citaj(f.obsah.toStdString());
    if (!c.poskodeny) return {};
    chyba = subor + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.chyba);
  }
  const QString bokom =
      subor + ".poskodeny-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
  if (!QFile::rename(subor, bokom)) {
    nechany = true;
    return chyba + "; it could not be moved aside";
  }
  chyba += "; kept as " + bokom;
  if (tabulka.zapisy().empty()) return chyba;
  const QString zapisane = zapisTabulku(tabulka);
  if (!zapisane.isEmpty()) return chyba + "; " + zapisane;
  return chyba + QString("; the %1 entries read are kept in a new %2")
                     .arg(tabulka.zapisy().size())
                     .arg(QFileInfo(subor).fileName());
}

}  // namespace

QString cesta() {
  return priecinok() + "/skore.txt";
}

QString priecinokZaznamov() {
  return priecinok() + "/replays/skore";
}

Nacitanie nacitaj() {
  Nacitanie n;
  // Locked as for adding: a damaged table is written anew here.
  QLockFile zamok(cesta() + ".lock");
  if (QDir().mkpath(priecinok()) && !zamok.tryLock(10000)) {
    n.sprava = "the score table is locked by another game: " + cesta() + ".lock";
    return n;
  }
  bool nechany = false;
  n.sprava = citaj(n.tabulka, nechany);
  return n;
}

int pridaj(const ZapisSkore& zapis, TtabulkaSkore& tabulka, QString& chyba) {
  if (!QDir().mkpath(priecinok())) {
    chyba = "cannot make the folder " + priecinok();
    return -1;
  }
  QLockFile zamok(cesta() + ".lock");
  if (!zamok.tryLock(10000)) {
    chyba = "the score table is locked by another game: " + cesta() + ".lock";
    return -1;
  }
  TtabulkaSkore naDisku;
  bool nechany = false;
  const QString sprava = citaj(naDisku, nechany);
  if (nechany) {
    chyba = sprava;
    return -1;
  }
  tabulka.zluc(naDisku);
  const int miesto = tabulka.pridaj(zapis);

  chyba = zapisTabulku(tabulka);
  return chyba.isEmpty() ? miesto : -1;
}

}  // namespace suborSkore
