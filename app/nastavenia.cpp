#include "app/nastavenia.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

#include "app/cely_subor.h"

namespace {

// Where the desktop keeps a program's settings: on Linux $XDG_CONFIG_HOME/nauvik/nauvik.conf,
// an INI file (the native format there; the INI format proper would name it .ini).
QString cestaNastaveni() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "nauvik", "nauvik").fileName();
}

void hlas(const QString& sprava) {
  std::fprintf(stderr, "nauvik: %s\n", qPrintable(sprava));
}

}  // namespace

Tnastavenia::Tnastavenia() : subor_(cestaNastaveni()) {}

void Tnastavenia::nacitaj() {
  hodnoty_ = TnastaveniaHry{};
  poskodeny_ = false;
  dobrePredPoskodenim_.clear();
  if (!QFileInfo::exists(subor_)) return;
  const CelySubor f = citajCelySubor(subor_, najvacsiSuborNastaveni);
  if (f.stav != CelySubor::Stav::precitany) {
    hlas(QString("settings %1: %2; the defaults are used").arg(subor_, f.chyba));
    poskodeny_ = true;
    return;
  }
  const RiadkyNastaveni riadky =
      precitajRiadky(std::string_view(f.obsah.constData(), f.obsah.size()));
  // A damaged file is read without its bad lines, from a copy: the file itself stays as it is
  // until the player changes a setting.
  QTemporaryFile dobraCast;
  QString citany = subor_;
  if (riadky.zlych > 0) {
    hlas(QString("settings %1 are damaged: %2%3; the rest is read")
             .arg(subor_, QString::fromStdString(riadky.chyba),
                  riadky.zlych > 1 ? QString(" (and %1 lines more)").arg(riadky.zlych - 1)
                                   : QString()));
    poskodeny_ = true;
    dobrePredPoskodenim_ = QByteArray::fromStdString(riadky.dobre);
    if (!dobraCast.open() || dobraCast.write(dobrePredPoskodenim_) != dobrePredPoskodenim_.size() ||
        !dobraCast.flush()) {
      hlas(QString("settings %1: the readable part cannot be copied for reading; the defaults "
                   "are used")
               .arg(subor_));
      return;
    }
    citany = dobraCast.fileName();
  }
  QSettings s(citany, QSettings::IniFormat);
  if (s.status() != QSettings::NoError) {
    hlas(QString("settings %1 are damaged; the defaults are used").arg(subor_));
    poskodeny_ = true;
    dobrePredPoskodenim_.clear();
    return;
  }
  std::vector<std::string> hlasenia;
  hodnoty_ = citajNastavenia(
      [&s](const char* kluc) -> std::optional<std::string> {
        const QVariant v = s.value(kluc);
        if (!v.isValid()) return std::nullopt;
        // A value with commas reads as a list: it is wrong for every key, shown as written.
        if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(',').toStdString();
        return v.toString().toStdString();
      },
      hlasenia);
  for (const std::string& h : hlasenia)
    hlas(QString("settings %1: %2").arg(subor_, QString::fromStdString(h)));
}

void Tnastavenia::odlozPoskodeny() {
  if (!poskodeny_) return;
  poskodeny_ = false;
  if (!QFileInfo::exists(subor_)) return;
  QString bokom = subor_ + ".poskodeny";
  for (int i = 2; QFileInfo::exists(bokom); ++i) bokom = subor_ + ".poskodeny" + QString::number(i);
  if (QFile::rename(subor_, bokom)) {
    hlas(QString("damaged settings kept as %1").arg(bokom));
    // The new file starts with every line of the old one that could be read.
    QSaveFile novy(subor_);
    if (!dobrePredPoskodenim_.isEmpty() && novy.open(QIODevice::WriteOnly)) {
      novy.write(dobrePredPoskodenim_);
      if (!novy.commit()) hlas(QString("settings %1 cannot be written").arg(subor_));
    }
    dobrePredPoskodenim_.clear();
  } else {
    // Not movable, so not ours to replace either: the changes live for this run only.
    hlas(QString("settings %1 cannot be set aside; changes are not remembered").arg(subor_));
    poskodeny_ = true;
  }
}

void Tnastavenia::zapis(const char* kluc, const QVariant& hodnota) {
  zapis({{kluc, hodnota}});
}

void Tnastavenia::zapis(const std::vector<std::pair<std::string, QVariant>>& hodnoty) {
  odlozPoskodeny();
  if (poskodeny_) return;
  QSettings s(subor_, QSettings::IniFormat);
  for (const auto& [kluc, hodnota] : hodnoty) s.setValue(QString::fromStdString(kluc), hodnota);
  s.sync();
  if (s.status() != QSettings::NoError) hlas(QString("settings %1 cannot be written").arg(subor_));
}

void Tnastavenia::zapisPolohu(int x, int y) {
  if (poskodeny_) return;
  QSettings s(subor_, QSettings::IniFormat);
  s.setValue(kluce::polohaX, x);
  s.setValue(kluce::polohaY, y);
  s.sync();
}
