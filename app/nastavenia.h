#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

#include "session/nastavenia_hodnoty.h"

// The settings file, $XDG_CONFIG_HOME/nauvik/nauvik.conf (QSettings, INI). Read once at start;
// each change the player makes is written at once (QSettings writes the whole file anew and
// renames it into place, and keeps every key it does not know). A file that cannot be read or
// is not a settings file gives the defaults and is left as it is until the player changes a
// setting; then it is kept aside as nauvik.conf.poskodeny (numbered when that exists) and a
// new file is started. A file with damaged lines is read without them, and the new file keeps
// every line that could be read.
class Tnastavenia {
 public:
  Tnastavenia();

  // Reads the file; problems go to stderr, one line each.
  void nacitaj();
  const TnastaveniaHry& hodnoty() const { return hodnoty_; }

  // Remembers one setting (a key of kluce::).
  void zapis(const char* kluc, const QVariant& hodnota);
  // Several settings that belong together, in one write.
  void zapis(const std::vector<std::pair<std::string, QVariant>>& hodnoty);
  // Remembers the window's place only when the file is sound or already rewritten: leaving the
  // game is not a reason to set a damaged file aside.
  void zapisPolohu(int x, int y);

  const QString& subor() const { return subor_; }

 private:
  void odlozPoskodeny();

  QString subor_;
  TnastaveniaHry hodnoty_;
  bool poskodeny_ = false;
  QByteArray dobrePredPoskodenim_;  // a damaged file's readable lines, for the file replacing it
};
