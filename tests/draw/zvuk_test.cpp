// The player on SDL's dummy device: files it cannot read are named, and without a device it
// stays silent after one line.

#include "platform/zvuk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

struct Ovladac {
  explicit Ovladac(const char* meno) { setenv("SDL_AUDIODRIVER", meno, 1); }
  ~Ovladac() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(Zvuk, a_missing_or_damaged_file_is_named_and_the_others_still_play) {
  Ovladac dummy("dummy");
  QTemporaryDir priecinok;
  for (const char* s : {"ponor.wav", "vynorenie.wav", "hod_harpuny.wav"}) {
    ASSERT_TRUE(QFile::copy(QString(NAUVIK_KOREN "/sounds") + "/" + s, priecinok.filePath(s)));
  }
  QFile poskodeny(priecinok.filePath("vynorenie.wav"));
  ASSERT_TRUE(poskodeny.resize(30));  // the header cut short
  ::testing::internal::CaptureStderr();
  Tzvuk zvuk(priecinok.path().toStdString());
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(zvuk.hra());
  EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
  EXPECT_NE(chyby.find("vynorenie.wav"), std::string::npos) << chyby;
  EXPECT_NE(chyby.find("zdvihnutie.wav"), std::string::npos) << "missing: " << chyby;
  EXPECT_EQ(chyby.find("ponor.wav"), std::string::npos) << chyby;
  // Events whose sound is missing pass silently beside those that play.
  zvuk.poTiku({{Udalost::Druh::ponor}, {Udalost::Druh::vynorenie}}, true, 2000);
}

TEST(Zvuk, without_a_device_it_says_so_once_and_plays_on_silently) {
  Ovladac ziadny("ziadny");  // a driver SDL does not have: nothing opens
  ::testing::internal::CaptureStderr();
  {
    Tzvuk zvuk(NAUVIK_KOREN "/sounds");
    EXPECT_FALSE(zvuk.hra());
    zvuk.zapni(false);
    zvuk.zapni(true);
    zvuk.nastavHlasitost(50);
    zvuk.zapniOkolie(true);
    zvuk.pozastav(true);
    for (int t = 0; t < 100; ++t) zvuk.poTiku({{Udalost::Druh::ponor}}, true, 2000 - 20 * t);
  }
  const std::string chyby = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
  EXPECT_EQ(chyby.rfind("nauvik: no sound (", 0), 0u) << chyby;
}

}  // namespace
