/*
 * Ties the replay rules of TzaznamyHier to real files. Tpriecinok carries out the listing,
 * checking, writing and removing on disk, and uloz and najnovsi hand it to TzaznamyHier, then turn
 * the name they get back into a path with subor. nacitaj goes the other way, from a path to a
 * parsed replay or to two messages about the same fault.
 */
#include "app/zaznamy_hier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <sstream>

#include "app/cely_subor.h"

namespace zaznamyHier {

namespace {

constexpr const char* pripona = ".replay";

// What the reader found wrong, in the player's language.
QString prelozSpravu(const Sprava& s) {
  // Without a pattern there is nothing to translate, and the player's message ends after the line
  // number.
  if (s.vzor == nullptr) return {};
  const QString vzor = QCoreApplication::translate(s.vzor->kontext, s.vzor->sk);
  return QString::fromStdString(vyplnVzor(vzor.toStdString(), s.parametre));
}

}  // namespace

QString priecinok() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nauvik/replays";
}

QString subor(const std::string& meno) {
  return priecinok() + "/" + QString::fromStdString(meno) + pripona;
}

std::vector<std::string> Tpriecinok::mena() const {
  std::vector<std::string> mena;
  // Only files directly in this folder are listed, so the score table's replays in the skore
  // subfolder stay out of the list.
  const QStringList subory = QDir(priecinok()).entryList({QString("*") + pripona}, QDir::Files);
  // Names travel without the suffix: abc.replay loses its last 7 characters and becomes abc, and
  // subor adds them again.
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
  // A write that takes fewer bytes than text holds counts as a failure, and commit is then not
  // reached, so no partial replay appears under the name.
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
  // An empty name means that nothing was kept; the reason is then in c.
  const std::string meno = zaznamy.uloz(zapisZaznam(zaznam), c);
  chyba = QString::fromStdString(c);
  return meno.empty() ? QString() : subor(meno);
}

QString najnovsi() {
  Tpriecinok miesto;
  const std::string meno = TzaznamyHier(miesto).najnovsi();
  return meno.empty() ? QString() : subor(meno);
}

std::optional<Tzaznam> nacitaj(const QString& cesta, ChybaZaznamu& chyba) {
  const QString meno = QFileInfo(cesta).fileName();
  const CelySubor f = citajCelySubor(cesta, Tzaznam::najvacsiSubor);
  // Too large and unopenable files both end here, before any parsing. The log gets the full path,
  // the player only the file's name.
  if (f.stav != CelySubor::Stav::precitany) {
    chyba.preLog = cesta + ": " + f.chyba;
    chyba.preHraca = QCoreApplication::translate("zaznamyHier", "Zaznam %1 sa neda prehrat: %2")
                         .arg(meno, f.preHraca);
    return std::nullopt;
  }
  std::istringstream text(f.obsah.toStdString());
  Tzaznam zaznam;
  ChybaSkriptu c;
  if (!citajZaznam(text, zaznam, c)) {
    chyba.preLog =
        cesta + ":" + QString::number(c.riadok) + ": " + QString::fromStdString(c.sprava);
    chyba.preHraca =
        QCoreApplication::translate("zaznamyHier", "Zaznam %1 sa neda prehrat (riadok %2): %3")
            .arg(meno, QString::number(c.riadok), prelozSpravu(c.preHraca));
    return std::nullopt;
  }
  return zaznam;
}

}  // namespace zaznamyHier
