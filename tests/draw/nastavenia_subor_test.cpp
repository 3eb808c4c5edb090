#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/nastavenia.h"

// The settings file of a settings object made after the folder is set: each test runs in a
// process of its own, and QSettings takes the folder at its first use.
TEST(NastaveniaSubor, AFileOverItsLimitGivesTheDefaultsAndIsKeptAsideWhole) {
  QTemporaryDir domov;
  qputenv("XDG_CONFIG_HOME", domov.path().toUtf8());
  Tnastavenia nastavenia;
  ASSERT_TRUE(nastavenia.subor().startsWith(domov.path())) << nastavenia.subor().toStdString();
  ASSERT_TRUE(QDir().mkpath(domov.path() + "/nauvik"));
  const QByteArray dobry = "[hra]\nobtiaznost=3\n";
  for (const bool velky : {false, true}) {
    SCOPED_TRACE(velky ? "over the limit" : "within it");
    const QByteArray obsah = velky ? dobry + QByteArray(najvacsiSuborNastaveni, '\n') : dobry;
    QFile f(nastavenia.subor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
    f.close();
    nastavenia.nacitaj();
    EXPECT_EQ(nastavenia.hodnoty().obtiaznost, velky ? 2 : 3);
    if (!velky) continue;
    // The first change sets the file aside as it was, and starts a new one.
    nastavenia.zapis(kluce::ukazFPS, true);
    QFile bokom(nastavenia.subor() + ".poskodeny");
    ASSERT_TRUE(bokom.open(QIODevice::ReadOnly));
    EXPECT_EQ(bokom.readAll(), obsah);
    nastavenia.nacitaj();
    EXPECT_TRUE(nastavenia.hodnoty().ukazFPS);
  }
}
