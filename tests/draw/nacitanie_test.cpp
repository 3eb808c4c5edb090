// Picture files that cannot be read give an error naming the file, never a crash.

#include "platform/nacitanie.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/chyba_obrazka.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"
#include "tests/draw/testove_obrazky.h"

namespace {

// Encodes in memory, so a test can cut or alter the bytes before they reach the disk through
// zapis.
QByteArray zakoduj(const QImage& obraz, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  obraz.save(&buffer, format);
  return data;
}

// A pattern in which red follows the column and green the row, so pixels read from the wrong place
// come out with another colour. For example (63, 47) gives red 441 % 256 = 185 and green 235,
// while (10, 20) gives 70 and 100.
QImage vzorka(int sirka, int vyska) {
  QImage obraz(sirka, vyska, QImage::Format_RGB32);
  for (int y = 0; y < vyska; ++y) {
    for (int x = 0; x < sirka; ++x) obraz.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, 90));
  }
  return obraz;
}

// A valid JPEG whose frame header claims another size.
QByteArray jpegSRozmerom(int sirka, int vyska) {
  QByteArray data = zakoduj(vzorka(16, 16), "JPG");
  // FF C0 marks a baseline frame header. After the two marker bytes come a two-byte length and one
  // byte of sample precision, so the height starts at offset 5 and the width at 7, both with the
  // high byte first: 9000 is 0x2328, written as 23 28.
  const int sof = data.indexOf("\xFF\xC0");
  data[sof + 5] = static_cast<char>(vyska >> 8);
  data[sof + 6] = static_cast<char>(vyska & 0xFF);
  data[sof + 7] = static_cast<char>(sirka >> 8);
  data[sof + 8] = static_cast<char>(sirka & 0xFF);
  return data;
}

// A valid BMP whose header claims another size.
QByteArray bmpSRozmerom(int sirka, int vyska) {
  QByteArray data = zakoduj(vzorka(16, 16), "BMP");
  // BMP keeps the width at byte 18 and the height at byte 22 as four-byte numbers, lowest byte
  // first: 9000 becomes 28 23 00 00. The pixel data stays that of the 16 x 16 picture.
  for (int i = 0; i < 4; ++i) {
    data[18 + i] = static_cast<char>((sirka >> (8 * i)) & 0xFF);
    data[22 + i] = static_cast<char>((vyska >> (8 * i)) & 0xFF);
  }
  return data;
}

// One row of the table of bad files. A null obsah and one that returns no bytes are different
// cases: the first leaves no file at all, the second writes a file of length zero.
struct ZlySubor {
  const char* popis;
  const char* meno;
  std::function<QByteArray()> obsah;  // none: the file does not exist
};

class NacitanieTest : public ::testing::Test {
 protected:
  // The temporary stream is destroyed at the end of its statement, so the file is flushed and
  // closed before the path is returned to be read. The returned path is also the text looked for
  // in the error message.
  std::string zapis(const std::string& meno, const QByteArray& obsah) {
    const std::string cesta = priecinok.cesta(meno);
    std::ofstream(cesta, std::ios::binary).write(obsah.constData(), obsah.size());
    return cesta;
  }
  DocasnyPriecinok priecinok;
};

TEST_F(NacitanieTest, a_bad_picture_file_is_an_error_that_names_it) {
  // The lambdas in the table hold these two arrays by reference and run later in the loop, so both
  // must outlive the table.
  const QByteArray jpeg = zakoduj(vzorka(64, 48), "JPG");
  const QByteArray bmp = zakoduj(vzorka(64, 48), "BMP");
  const ZlySubor pripady[] = {
      {"missing JPEG", "chyba.jpg", nullptr},
      {"missing BMP", "chyba.bmp", nullptr},
      {"empty JPEG", "prazdny.jpg", [] { return QByteArray(); }},
      {"empty BMP", "prazdny.bmp", [] { return QByteArray(); }},
      {"truncated JPEG", "kratky.jpg", [&] { return jpeg.left(jpeg.size() / 2); }},
      {"JPEG header only", "hlavicka.jpg", [&] { return jpeg.left(20); }},
      {"corrupt JPEG data", "pokazeny.jpg",
       [&] {
         // Overwrites the second half except the last two bytes, where the end marker sits. The
         // file keeps its length, its beginning and its ending, unlike the truncated case.
         QByteArray d = jpeg;
         for (int i = d.size() / 2; i < d.size() - 2; ++i) d[i] = static_cast<char>(0xFF);
         return d;
       }},
      {"BMP named .jpg", "bitmapa.jpg", [&] { return bmp; }},
      {"oversized JPEG", "velky.jpg", [] { return jpegSRozmerom(9000, 16); }},
      {"garbage BMP", "smeti.bmp", [] { return QByteArray(300, '\x5A'); }},
      {"BMP header and garbage", "smeti2.bmp",
       [&] { return bmp.left(2) + QByteArray(200, '\x01'); }},
      {"truncated BMP", "kratky.bmp", [&] { return bmp.left(bmp.size() - 100); }},
      {"JPEG named .bmp", "fotka.bmp", [&] { return jpeg; }},
      {"PNG named .bmp", "png.bmp", [] { return zakoduj(vzorka(8, 8), "PNG"); }},
      {"oversized BMP", "velky.bmp", [] { return bmpSRozmerom(16, 9000); }},
      {"BMP of no size", "nulovy.bmp", [] { return bmpSRozmerom(0, 16); }},
  };
  for (const ZlySubor& p : pripady) {
    // The missing files get a path but no write, so their names must not be used by another row of
    // the table.
    const std::string cesta = p.obsah ? zapis(p.meno, p.obsah()) : priecinok.cesta(p.meno);
    try {
      // A normal return falls through to ADD_FAILURE, which records the failure and lets the
      // remaining cases run. Another type of exception is not caught here and fails the whole
      // test.
      nacitajObrazok(cesta);
      ADD_FAILURE() << p.popis << ": read without an error";
    } catch (const TchybaObrazka& chyba) {
      EXPECT_NE(std::string(chyba.what()).find(cesta), std::string::npos)
          << p.popis << ": " << chyba.what();
    }
  }
}

TEST_F(NacitanieTest, good_pictures_are_read_whole) {
  const QImage povodny = vzorka(64, 48);
  const QImage bmp = nacitajObrazok(zapis("dobry.bmp", zakoduj(povodny, "BMP")));
  EXPECT_EQ(bmp.size(), QSize(64, 48));
  // BMP loses nothing, so the pixels must match exactly. The far corner and an inner point
  // together would show rows read upside down or a picture cut short.
  EXPECT_EQ(bmp.pixel(63, 47), povodny.pixel(63, 47));
  EXPECT_EQ(bmp.pixel(10, 20), povodny.pixel(10, 20));

  QImage sivy(32, 24, QImage::Format_Grayscale8);
  sivy.fill(200);
  // The two names also cover an upper-case extension and the longer .jpeg, and the second picture
  // has a single grey channel.
  for (const auto& [meno, obraz] : {std::pair{"farebny.JPG", povodny}, {"sivy.jpeg", sivy}}) {
    const QImage jpeg = nacitajObrazok(zapis(meno, zakoduj(obraz, "JPG")));
    EXPECT_EQ(jpeg.size(), obraz.size()) << meno;
    // JPEG is lossy, so green may differ by up to 8: the colour sample has 5 * 5 = 25 at this
    // point, the grey one 200.
    EXPECT_NEAR(qGreen(jpeg.pixel(5, 5)), qGreen(obraz.pixel(5, 5)), 8) << meno;
  }
}

TEST(ScenaDXNacitanie, a_missing_catalogue_picture_stops_the_scene_with_an_error_naming_it) {
  TestoveObrazky obrazky;
  // The picture is removed before the scene is built, because the constructor is what loads the
  // catalogue.
  std::filesystem::remove(obrazky.priecinok / "images/chameleon.bmp");
  Tplocha plocha;
  TzoznamObrazkov zoznam;
  try {
    TscenaDX s(640, 480, &plocha, &zoznam, obrazky.priecinok / "images");
    ADD_FAILURE() << "built without its pictures";
  } catch (const TchybaObrazka& chyba) {
    EXPECT_NE(std::string(chyba.what()).find("images/chameleon.bmp"), std::string::npos)
        << chyba.what();
  }
}

TEST(ScenaDXNacitanie, the_catalogue_loads_in_order_with_white_keys_on_every_sprite) {
  TestoveObrazky obrazky;
  Tplocha plocha;
  TzoznamObrazkov zoznam;
  {
    TscenaDX s(640, 480, &plocha, &zoznam, obrazky.priecinok / "images");
    EXPECT_EQ(s.zivoty, 3);
    EXPECT_EQ(s.skore, 0);
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(plocha.size(), QSize(640, 480));
    EXPECT_EQ(plocha.zadnyBuffer().size(), QSize(640, 480));
    // An assertion that stops the test, since the lines below index up to entry 20.
    ASSERT_EQ(zoznam.pocet(), 21);
    EXPECT_EQ(zoznam[0].meno, "pozadie");
    EXPECT_FALSE(zoznam[0].kluc.has_value());
    EXPECT_EQ(zoznam[13].meno, "lodka");
    EXPECT_EQ(zoznam[20].meno, "harpuna_l");
    // The key is optional, and an empty optional is unequal to any value, so this checks both that
    // a key is set and that it is white. Entry 0, the background, is left out because it must have
    // none.
    for (int i = 1; i < 21; ++i) EXPECT_EQ(zoznam[i].kluc, qRgb(255, 255, 255)) << i;
  }
}

}  // namespace
