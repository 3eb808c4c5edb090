// The sound's menu items: they drive the player and come back from the remembered settings.

#include "app/zvuk_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/zvuk.h"
#include "session/nastavenia_hodnoty.h"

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

TEST_F(ZvukMenuTest, a_change_by_the_player_is_told_and_the_remembered_ones_come_back) {
  std::vector<std::pair<std::string, QVariant>> zmeny;
  polozky->naZmenu = [&](const char* kluc, const QVariant& v) { zmeny.emplace_back(kluc, v); };
  polozky->Zvuk1->trigger();
  polozky->hlasitosti[0]->trigger();
  polozky->Okolie1->trigger();
  const std::vector<std::pair<std::string, QVariant>> ocakavane = {
      {kluce::zvuk, false}, {kluce::hlasitost, 25}, {kluce::okolie, true}};
  EXPECT_EQ(zmeny, ocakavane);

  // The next start: a new player and menu, set from the settings, tell nothing back.
  menu.reset();
  zvuk.reset();
  SetUp();
  zmeny.clear();
  polozky->naZmenu = [&](const char* kluc, const QVariant& v) { zmeny.emplace_back(kluc, v); };
  polozky->nastav(false, 25, true);
  EXPECT_FALSE(zvuk->zapnuty());
  EXPECT_FALSE(polozky->Zvuk1->isChecked());
  EXPECT_EQ(zvuk->hlasitost(), 25);
  EXPECT_TRUE(polozky->hlasitosti[0]->isChecked());
  EXPECT_TRUE(polozky->Okolie1->isChecked());
  EXPECT_TRUE(zmeny.empty());
  // A loudness between the steps lands on the nearest one.
  polozky->nastav(true, 60, false);
  EXPECT_EQ(zvuk->hlasitost(), 50);
  EXPECT_TRUE(polozky->hlasitosti[1]->isChecked());
}

}  // namespace
