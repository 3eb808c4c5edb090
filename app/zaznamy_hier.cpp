#include "app/zaznamy_hier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <sstream>

namespace zaznamyHier {

namespace {

constexpr const char* pripona = ".replay";

QStringList subory(const QDir& dir) {
  return dir.entryList({QString("*") + pripona}, QDir::Files, QDir::Name);
}

}  // namespace

QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik/replays";
}

QString uloz(const Tzaznam& zaznam, QString& chyba) {
  QDir dir(priecinok());
  if (!dir.mkpath(".")) {
    chyba = "cannot make the folder " + dir.path();
    return {};
  }
  // Two saved within a millisecond still sort by age: a two-digit counter follows the time.
  const QString meno = "hra-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
  QString cesta;
  for (int i = 0; cesta.isEmpty() || QFile::exists(cesta); ++i) {
    cesta = dir.filePath(meno + QString("-%1").arg(i, 2, 10, QChar('0')) + pripona);
  }
  QSaveFile subor(cesta);
  const std::string text = zapisZaznam(zaznam);
  if (!subor.open(QIODevice::WriteOnly) ||
      subor.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !subor.commit()) {
    chyba = "cannot write " + cesta + ": " + subor.errorString();
    return {};
  }
  const QStringList vsetky = subory(dir);
  for (qsizetype i = 0; i + kolkoNechat < vsetky.size(); ++i) dir.remove(vsetky[i]);
  return cesta;
}

QString najnovsi() {
  const QDir dir(priecinok());
  const QStringList vsetky = subory(dir);
  return vsetky.isEmpty() ? QString() : dir.filePath(vsetky.back());
}

std::optional<Tzaznam> nacitaj(const QString& cesta, QString& chyba) {
  QFile subor(cesta);
  if (!subor.open(QIODevice::ReadOnly)) {
    chyba = cesta + ": " + subor.errorString();
    return std::nullopt;
  }
  std::istringstream text(subor.readAll().toStdString());
  Tzaznam zaznam;
  ChybaSkriptu c;
  if (!citajZaznam(text, zaznam, c)) {
    chyba = cesta + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.sprava);
    return std::nullopt;
  }
  return zaznam;
}

}  // namespace zaznamyHier
