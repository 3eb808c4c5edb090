// Every frame of the demonstration and of a played game, drawn over the game's own pictures and
// fonts, against the fingerprints recorded in snimky.txt: any pixel that moves fails the test.
//
// After a deliberate change of the picture, record again with NAUVIK_ZAPIS_SNIMKY=1; with
// NAUVIK_SNIMKY_PNG=<folder> the frames of the first block that differs are written there.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"
#include "replay/citac_prikazov.h"
#include "replay/skript.h"
#include "replay/vstup_tiku.h"

namespace {

const std::filesystem::path koren = NAUVIK_KOREN;
const std::filesystem::path suborOtlackov = koren / "tests/draw/snimky.txt";

// One line of the file covers this many frames.
constexpr int64_t blok = 10;

// A 64-bit fingerprint of the pixels, eight bytes at a time, row by row, continued from h.
uint64_t otlacok(const QImage& obraz, uint64_t h) {
  for (int y = 0; y < obraz.height(); ++y) {
    const uchar* riadok = obraz.constScanLine(y);
    const qsizetype slov = obraz.width() * 4 / 8;
    for (qsizetype i = 0; i < slov; ++i) {
      uint64_t w;
      std::memcpy(&w, riadok + 8 * i, 8);
      h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
      h ^= h >> 29;
    }
  }
  return h;
}

constexpr uint64_t zaciatokOtlacku = 0xCBF29CE484222325ULL;

std::vector<Prikaz> citaj(const std::filesystem::path& cesta) {
  std::ifstream subor(cesta);
  std::vector<Prikaz> prikazy;
  ChybaSkriptu chyba;
  if (!subor || !citajSkript(subor, prikazy, chyba)) {
    ADD_FAILURE() << cesta << ":" << chyba.riadok << ": " << chyba.sprava;
  }
  return prikazy;
}

// The drawn scene played from seed 0 and the default settings, each tick's input read from the
// commands as nauvik-sim reads them.
class Hra {
 public:
  explicit Hra(std::vector<Prikaz> prikazy) : citac_(std::move(prikazy)) {
    nastavSemienko(0);
    scena_ = std::make_unique<TscenaDX>(640, 480, &plocha_, &obrazky_, koren / "images");
    scena_->novyLevel(0);
  }

  void tik() { odohrajTik(*scena_, citac_.dalsi()); }
  const QImage& snimka() {
    scena_->kresli();
    return plocha_.zadnyBuffer();
  }
  TscenaDX& scenaDX() { return *scena_; }

 private:
  Tplocha plocha_;
  TzoznamObrazkov obrazky_;
  TcitacPrikazov citac_;
  std::unique_ptr<TscenaDX> scena_;
};

struct Beh {
  std::string meno;
  std::vector<Prikaz> prikazy;
  int64_t tiky;
  int64_t fpsOd;  // the frame rate is shown from this tick on
};

// The lines "<run> <last tick of the block> <fingerprint>" of a run; PNGs of a block on request.
std::vector<std::string> otlacky(const Beh& beh, int64_t pngBlok, const std::string& pngPriecinok) {
  std::vector<std::string> riadky;
  Hra hra(beh.prikazy);
  uint64_t h = zaciatokOtlacku;
  for (int64_t t = 1; t <= beh.tiky; ++t) {
    hra.tik();
    hra.scenaDX().ukazFPS = t >= beh.fpsOd;
    const QImage& snimka = hra.snimka();
    h = otlacok(snimka, h);
    if ((t - 1) / blok == pngBlok) {
      snimka.save(
          QString::fromStdString(pngPriecinok + "/" + beh.meno + "-" + std::to_string(t) + ".png"));
    }
    if (t % blok == 0 || t == beh.tiky) {
      char hex[17];
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
      riadky.push_back(beh.meno + " " + std::to_string(t) + " " + hex);
      h = zaciatokOtlacku;
    }
  }
  return riadky;
}

std::vector<Beh> behy() {
  // The demonstration with its fish hidden behind rocks and the frame rate shown halfway; the
  // played game from the golden traces: pick-up, delivery, invisibility, harpoon, level 2.
  std::vector<Prikaz> demo(1);
  demo[0].tik = 201;
  demo[0].druh = Prikaz::Druh::skryvaju;
  demo[0].hodnota = 1;
  return {
      {"demo", demo, 400, 301},
      {"hra", citaj(koren / "tests/golden/hra.script"), 5000, 4001},
  };
}

TEST(SnimkyTest, every_frame_of_the_demonstration_and_a_played_game_is_as_recorded) {
  std::vector<std::string> riadky;
  for (const Beh& beh : behy()) {
    for (std::string& r : otlacky(beh, -1, "")) riadky.push_back(std::move(r));
  }

  if (std::getenv("NAUVIK_ZAPIS_SNIMKY") != nullptr) {
    std::ofstream von(suborOtlackov);
    von << "# nauvik frames: <run> <last tick of 10> <fingerprint of their pixels>\n";
    for (const std::string& r : riadky) von << r << "\n";
    GTEST_SKIP() << "recorded " << suborOtlackov;
  }

  std::ifstream subor(suborOtlackov);
  ASSERT_TRUE(subor) << "cannot read " << suborOtlackov;
  std::vector<std::string> zapisane;
  for (std::string r; std::getline(subor, r);) {
    if (!r.empty() && r[0] != '#') zapisane.push_back(r);
  }
  ASSERT_EQ(zapisane.size(), riadky.size());
  for (size_t i = 0; i < riadky.size(); ++i) {
    if (riadky[i] == zapisane[i]) continue;
    std::string meno;
    int64_t tik = 0;
    std::istringstream(riadky[i]) >> meno >> tik;
    if (const char* png = std::getenv("NAUVIK_SNIMKY_PNG")) {
      for (const Beh& beh : behy()) {
        if (beh.meno == meno) otlacky(beh, (tik - 1) / blok, png);
      }
    }
    ADD_FAILURE() << "frames up to tick " << tik << " of " << meno << " differ: recorded '"
                  << zapisane[i] << "', drawn '" << riadky[i] << "'";
    break;
  }
}

}  // namespace
