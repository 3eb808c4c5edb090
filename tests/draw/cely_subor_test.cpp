/*
 * Runs citajCelySubor with a limit of 1024 bytes over a table of paths, each with its expected
 * state and the start of its error text. The table covers both sides of the limit, a device
 * without end, a missing name and a directory.
 */
#include "app/cely_subor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(CelySubor, AFileIsReadWholeUpToItsLimitAndNoFurther) {
  QTemporaryDir dir;
  auto subor = [&](const char* meno, qint64 velkost) {
    QFile f(dir.filePath(meno));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(velkost, 'x'));
    // The QFile closes as the lambda returns, so the bytes are on disk before the path is read
    // back.
    return f.fileName();
  };
  struct Pripad {
    QString cesta;
    CelySubor::Stav stav;
    const char* chyba;
  };
  const Pripad pripady[] = {
      {subor("prazdny", 0), CelySubor::Stav::precitany, ""},
      {subor("najvacsi", 1024), CelySubor::Stav::precitany, ""},
      {subor("velky", 1025), CelySubor::Stav::velky, "larger than 1 KiB"},
      // Never ends: refused after the limit, not read for ever.
      {"/dev/zero", CelySubor::Stav::velky, "larger than 1 KiB"},
      {dir.filePath("nie"), CelySubor::Stav::neotvoreny, "cannot be read: "},
      {dir.path(), CelySubor::Stav::neotvoreny, "cannot be read: "},
  };
  for (const Pripad& p : pripady) {
    const CelySubor s = citajCelySubor(p.cesta, 1024);
    EXPECT_EQ(s.stav, p.stav) << p.cesta.toStdString();
    // Only as much of the message as the row gives is compared, so the reason after "cannot be
    // read: " may vary.
    EXPECT_EQ(s.chyba.left(QString(p.chyba).size()), QString(p.chyba))
        << p.cesta.toStdString() << ": " << s.chyba.toStdString();
    if (s.stav == CelySubor::Stav::precitany) {
      EXPECT_EQ(s.obsah.size(), QFileInfo(p.cesta).size());
    }
  }
}
