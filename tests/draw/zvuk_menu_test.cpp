// The sound's menu items: they drive the player and come back from the remembered settings.

#include "app/zvuk_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/zvuk.h"

namespace {

struct ZvukMenuTest : ::testing::Test {
  void SetUp() override {
    // SDL's dummy device: a player that opens and is never heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    zvuk = std::make_unique<Tzvuk>(NAUVIK_KOREN "/sounds");
    menu = std::make_unique<QMenu>("Nastavenia");
    polozky = new TmenuZvuku(menu.get(), zvuk.get());
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  QString ini(const QString& text) {
    const QString cesta = priecinok.filePath("nauvik.conf");
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return cesta;
  }

  QTemporaryDir priecinok;
  std::unique_ptr<Tzvuk> zvuk;
  std::unique_ptr<QMenu> menu;
  TmenuZvuku* polozky;  // owned by the menu
};

TEST_F(ZvukMenuTest, the_items_switch_the_sound_and_set_its_loudness) {
  EXPECT_TRUE(polozky->Zvuk1->isChecked());
  EXPECT_EQ(polozky->Zvuk1->shortcut(), QKeySequence(Qt::Key_M));
  polozky->Zvuk1->trigger();
  EXPECT_FALSE(zvuk->zapnuty());
  polozky->Zvuk1->trigger();
  EXPECT_TRUE(zvuk->zapnuty());
  polozky->hlasitosti[1]->trigger();
  EXPECT_EQ(zvuk->hlasitost(), 50);
  EXPECT_FALSE(polozky->Okolie1->isChecked()) << "the sea is off until chosen";
}

TEST_F(ZvukMenuTest, remembered_settings_come_back) {
  polozky->Zvuk1->trigger();
  polozky->hlasitosti[0]->trigger();
  polozky->Okolie1->trigger();
  const QString cesta = priecinok.filePath("nauvik.conf");
  {
    QSettings s(cesta, QSettings::IniFormat);
    polozky->uloz(s);
  }
  // The next start: a new player and menu, as they are before the settings are read.
  menu.reset();
  zvuk.reset();
  SetUp();
  ASSERT_TRUE(zvuk->zapnuty());
  polozky->nacitaj(QSettings(cesta, QSettings::IniFormat));
  EXPECT_FALSE(zvuk->zapnuty());
  EXPECT_FALSE(polozky->Zvuk1->isChecked());
  EXPECT_EQ(zvuk->hlasitost(), 25);
  EXPECT_TRUE(polozky->hlasitosti[0]->isChecked());
  EXPECT_TRUE(polozky->Okolie1->isChecked());
}

TEST_F(ZvukMenuTest, a_damaged_setting_is_named_and_the_rest_still_read) {
  ::testing::internal::CaptureStderr();
  polozky->nacitaj(QSettings(ini("[zvuk]\nzapnuty=snad\nhlasitost=hlasno\nokolie=true\n"),
                             QSettings::IniFormat));
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(chyby.find("zvuk/zapnuty='snad'"), std::string::npos) << chyby;
  EXPECT_NE(chyby.find("zvuk/hlasitost='hlasno'"), std::string::npos) << chyby;
  EXPECT_TRUE(zvuk->zapnuty());
  EXPECT_EQ(zvuk->hlasitost(), 100);
  EXPECT_TRUE(polozky->Okolie1->isChecked());
  // A loudness between the steps lands on the nearest one.
  polozky->nacitaj(QSettings(ini("[zvuk]\nhlasitost=60\n"), QSettings::IniFormat));
  EXPECT_EQ(zvuk->hlasitost(), 50);
  EXPECT_TRUE(polozky->hlasitosti[1]->isChecked());
}

}  // namespace
