#include "app/zaznamy_hier.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// A data folder of our own for the length of one test.
class ZaznamyHierTest : public ::testing::Test {
 protected:
  ZaznamyHierTest() {
    povodny_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", domov_.path().toUtf8());
  }
  ~ZaznamyHierTest() override { qputenv("XDG_DATA_HOME", povodny_); }

  QTemporaryDir domov_;
  QByteArray povodny_;
};

Tzaznam hra(int32_t skore) {
  Tzaznam z;
  z.prikazy.push_back({.tik = 1, .druh = Prikaz::Druh::nova});
  z.koniec = {10, 1, 3, skore};
  return z;
}

}  // namespace

TEST_F(ZaznamyHierTest, KeepsTheNewestFiftyAndFindsTheNewest) {
  QString chyba;
  for (int i = 0; i < zaznamyHier::kolkoNechat + 3; ++i) {
    ASSERT_FALSE(zaznamyHier::uloz(hra(i), chyba).isEmpty()) << chyba.toStdString();
  }
  const QStringList subory = QDir(zaznamyHier::priecinok()).entryList(QDir::Files);
  EXPECT_EQ(subory.size(), zaznamyHier::kolkoNechat) << "only replays, no temporary files left";

  zaznamyHier::ChybaZaznamu chybaCitania;
  const auto najnovsi = zaznamyHier::nacitaj(zaznamyHier::najnovsi(), chybaCitania);
  ASSERT_TRUE(najnovsi.has_value()) << chybaCitania.preLog.toStdString();
  EXPECT_EQ(najnovsi->koniec.skore, zaznamyHier::kolkoNechat + 2);
}

TEST_F(ZaznamyHierTest, ADamagedFileOrAnUnwritableFolderIsSaidNotHidden) {
  QString chyba;
  EXPECT_TRUE(zaznamyHier::najnovsi().isEmpty()) << "nothing recorded yet";

  QDir().mkpath(zaznamyHier::priecinok());
  const QString zly = zaznamyHier::priecinok() + "/hra-zla.replay";
  QFile subor(zly);
  ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
  subor.write("nauvik-replay 1\nsemienko x\n");
  subor.close();
  zaznamyHier::ChybaZaznamu chybaCitania;
  EXPECT_FALSE(zaznamyHier::nacitaj(zly, chybaCitania).has_value());
  EXPECT_TRUE(chybaCitania.preLog.startsWith(zly + ":2: ")) << chybaCitania.preLog.toStdString();
  // The player reads the file's name, its line and the fault in the game's language.
  EXPECT_EQ(
      chybaCitania.preHraca.toStdString(),
      "Zaznam hra-zla.replay sa neda prehrat (riadok 2): 'semienko' potrebuje cele cislo od 0 "
      "do 4294967295, nie 'x'");

  // A good replay padded with blank lines past 16 MiB is refused by its size, unread.
  const QString velky = zaznamyHier::priecinok() + "/hra-velka.replay";
  QFile velkySubor(velky);
  ASSERT_TRUE(velkySubor.open(QIODevice::WriteOnly));
  const std::string text = zapisZaznam(hra(1));
  velkySubor.write(text.data(), static_cast<qint64>(text.size()));
  velkySubor.write(QByteArray(Tzaznam::najvacsiSubor, '\n'));
  velkySubor.close();
  EXPECT_FALSE(zaznamyHier::nacitaj(velky, chybaCitania).has_value());
  EXPECT_EQ(chybaCitania.preLog, velky + ": larger than 16 MiB");
  EXPECT_EQ(chybaCitania.preHraca.toStdString(),
            "Zaznam hra-velka.replay sa neda prehrat: je vacsi ako 16 MiB");

  // A file where the folder should be: nothing can be saved, and the caller is told why.
  qputenv("XDG_DATA_HOME", (domov_.path() + "/subor").toUtf8());
  QFile prekazka(domov_.path() + "/subor");
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  prekazka.close();
  EXPECT_TRUE(zaznamyHier::uloz(hra(1), chyba).isEmpty());
  EXPECT_FALSE(chyba.isEmpty());
}
