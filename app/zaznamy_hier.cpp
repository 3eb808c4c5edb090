#include "app/zaznamy_hier.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <sstream>

#include "app/cely_subor.h"

namespace zaznamyHier {

namespace {

constexpr const char* pripona = ".replay";

}  // namespace

QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik/replays";
}

QString subor(const std::string& meno) {
  return priecinok() + "/" + QString::fromStdString(meno) + pripona;
}

std::vector<std::string> Tpriecinok::mena() const {
  std::vector<std::string> mena;
  const QStringList subory = QDir(priecinok()).entryList({QString("*") + pripona}, QDir::Files);
  for (const QString& s : subory) mena.push_back(s.chopped(int(std::strlen(pripona))).toStdString());
  return mena;
}

bool Tpriecinok::existuje(const std::string& meno) const {
  return QFile::exists(subor(meno));
}

Tulozisko::Zapis Tpriecinok::zapis(const std::string& meno, const std::string& text,
                                   std::string& chyba) {
  if (!QDir().mkpath(priecinok())) {
    chyba = "cannot make the folder " + priecinok().toStdString();
    return Zapis::chyba;
  }
  QSaveFile f(subor(meno));
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !f.commit()) {
    chyba = "cannot write " + subor(meno).toStdString() + ": " + f.errorString().toStdString();
    return Zapis::chyba;
  }
  return Zapis::ok;
}

void Tpriecinok::uvolni(const std::string& meno) {
  QFile::remove(subor(meno));
}

QString uloz(const Tzaznam& zaznam, QString& chyba) {
  Tpriecinok miesto;
  TzaznamyHier zaznamy(miesto);
  std::string c;
  const std::string meno = zaznamy.uloz(zapisZaznam(zaznam), c);
  chyba = QString::fromStdString(c);
  return meno.empty() ? QString() : subor(meno);
}

QString najnovsi() {
  Tpriecinok miesto;
  const std::string meno = TzaznamyHier(miesto).najnovsi();
  return meno.empty() ? QString() : subor(meno);
}

std::optional<Tzaznam> nacitaj(const QString& cesta, QString& chyba) {
  const CelySubor f = citajCelySubor(cesta, Tzaznam::najvacsiSubor);
  if (f.stav != CelySubor::Stav::precitany) {
    chyba = cesta + ": " + f.chyba;
    return std::nullopt;
  }
  std::istringstream text(f.obsah.toStdString());
  Tzaznam zaznam;
  ChybaSkriptu c;
  if (!citajZaznam(text, zaznam, c)) {
    chyba = cesta + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.sprava);
    return std::nullopt;
  }
  return zaznam;
}

}  // namespace zaznamyHier
