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

// Reads the file into the table. Returns an empty string when it is fine or missing; otherwise
// says what is wrong, after renaming the file aside.
QString citaj(TtabulkaSkore& tabulka) {
  const QString subor = cesta();
  QFileInfo info(subor);
  if (!info.exists()) return {};
  QString chyba;
  const CelySubor f =
      info.isDir() ? CelySubor{} : citajCelySubor(subor, TtabulkaSkore::najvacsiSubor);
  if (info.isDir()) {
    chyba = subor + " is a folder, not a score table";
  } else if (f.stav == CelySubor::Stav::neotvoreny) {
    return subor + " " + f.chyba;  // left where it is, untouched
  } else if (f.stav == CelySubor::Stav::velky) {
    chyba = subor + " is " + f.chyba + ", not a score table";
  } else {
    const TtabulkaSkore::Citanie c = tabulka.citaj(f.obsah.toStdString());
    if (!c.poskodeny) return {};
    chyba = subor + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.chyba);
  }
  const QString bokom =
      subor + ".poskodeny-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
  if (QFile::rename(subor, bokom)) return chyba + "; kept as " + bokom;
  return chyba + "; it could not be moved aside";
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
  n.sprava = citaj(n.tabulka);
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
  const QString sprava = citaj(naDisku);
  if (!sprava.isEmpty() && QFileInfo(cesta()).exists()) {
    chyba = sprava;  // unreadable and still in place: never written over blind
    return -1;
  }
  tabulka.zluc(naDisku);
  const int miesto = tabulka.pridaj(zapis);

  QSaveFile subor(cesta());
  const std::string text = tabulka.zapis();
  if (!subor.open(QIODevice::WriteOnly) ||
      subor.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !subor.commit()) {
    chyba = "cannot write " + cesta() + ": " + subor.errorString();
    return -1;
  }
  return miesto;
}

}  // namespace suborSkore
