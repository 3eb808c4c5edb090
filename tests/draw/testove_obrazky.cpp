#include "tests/draw/testove_obrazky.h"

#include <QImage>
#include <QRandomGenerator>
#include <stdexcept>

#include "draw/katalog_obrazkov.h"

namespace {

struct Vzor {
  const char* meno;
  int sirka;
  int vyska;
  QRgb farba;
};

// Sizes where the tests need them: the treasure 11 wide, the boat 30 high, the diver 40 x 20.
const Vzor vzory[] = {
    {"pyrana_ln", 12, 12, 0xFF00A000}, {"pyrana_rn", 12, 12, 0xFF00B000},
    {"pyrana_la", 12, 12, 0xFF00C000}, {"pyrana_ra", 12, 12, 0xFF00D000},
    {"hrac_r", 40, 20, 0xFF2040C8},    {"hrac_l", 40, 20, 0xFF2040D8},
    {"velka_r", 30, 30, 0xFF808000},   {"velka_l", 30, 30, 0xFF808010},
    {"velka_ra", 30, 30, 0xFF808020},  {"velka_la", 30, 30, 0xFF808030},
    {"mala_r", 11, 9, 0xFFC00000},     {"mala_l", 11, 9, 0xFFD00000},
    {"lodka", 30, 30, 0xFF800040},     {"poklad", 11, 5, 0xFFFFD700},
    {"zivot", 12, 12, 0xFFFF4080},     {"zbran_0", 24, 24, 0xFF4080FF},
    {"zbran_1", 24, 24, 0xFF40FF80},   {"zbran_2", 24, 24, 0xFF8040FF},
    {"harpuna_r", 20, 5, 0xFF602000},  {"harpuna_l", 20, 5, 0xFF603000},
};

// Returns nullptr for a name without a row. The constructor, farba and rozmer dereference the
// result directly, so a transparent picture added to the catalogue needs a row in vzory first.
const Vzor* najdiVzor(const QString& meno) {
  for (const Vzor& v : vzory) {
    if (meno == v.meno) return &v;
  }
  return nullptr;
}

std::filesystem::path novyPriecinok() {
  // The random 64-bit suffix keeps test processes running side by side out of each other's
  // folders.
  const auto cesta = std::filesystem::temp_directory_path() /
                     ("nauvik-test-" + std::to_string(QRandomGenerator::global()->generate64()));
  std::filesystem::create_directories(cesta);
  return cesta;
}

}  // namespace

TestoveObrazky::TestoveObrazky() : priecinok(novyPriecinok()) {
  std::filesystem::create_directories(priecinok / "images");
  for (const PolozkaKatalogu& p : katalogObrazkov) {
    const QString subor = QString::fromStdString((priecinok / p.subor).string());
    bool zapisane = false;
    if (!p.priehladny) {
      QImage pozadie(640, 480, QImage::Format_RGB32);
      pozadie.fill(farbaPozadia);
      zapisane = pozadie.save(subor, "JPG", 95);
    } else {
      const Vzor& v = *najdiVzor(p.meno);
      QImage obraz(v.sirka, v.vyska, QImage::Format_RGB32);
      obraz.fill(v.farba);
      obraz.setPixel(0, 0, 0xFFFFFFFF);
      obraz.setPixel(1, 0, takmerBiela);
      // BMP is lossless, which the exact colour comparisons and the white and nearly white pixels
      // depend on.
      zapisane = obraz.save(subor, "BMP");
    }
    if (!zapisane) throw std::runtime_error("cannot write test picture " + subor.toStdString());
  }
}

TestoveObrazky::~TestoveObrazky() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code chyba;
  std::filesystem::remove_all(priecinok, chyba);
}

QRgb TestoveObrazky::farba(const QString& meno) {
  return najdiVzor(meno)->farba;
}

QSize TestoveObrazky::rozmer(const QString& meno) {
  const Vzor& v = *najdiVzor(meno);
  return {v.sirka, v.vyska};
}

QString TestoveObrazky::meno(QRgb farba) {
  for (const Vzor& v : vzory) {
    // Alpha is masked off on both sides. The first match wins, so colours in the table must stay
    // distinct.
    if ((v.farba & 0xFFFFFF) == (farba & 0xFFFFFF)) return v.meno;
  }
  return "";
}

DocasnyPriecinok::DocasnyPriecinok() : priecinok(novyPriecinok()) {}

DocasnyPriecinok::~DocasnyPriecinok() {
  std::error_code chyba;
  std::filesystem::remove_all(priecinok, chyba);
}
