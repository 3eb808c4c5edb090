#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

// Throwaway pictures for the drawing tests, in a fresh folder: every sprite is a solid block of
// its own colour, so a probed pixel tells which picture was drawn. The top-left pixel of each
// sprite is pure white (never drawn) and the one right of it nearly white (drawn).
struct TestoveObrazky {
  TestoveObrazky();
  ~TestoveObrazky();
  TestoveObrazky(const TestoveObrazky&) = delete;
  TestoveObrazky& operator=(const TestoveObrazky&) = delete;

  // The picture's colour.
  static QRgb farba(const QString& meno);
  // The picture name drawn in this colour, or "" if none.
  static QString meno(QRgb farba);
  static QSize rozmer(const QString& meno);

  std::filesystem::path priecinok;  // holds images/
};

// A unique folder under the system's temporary folder, removed with the object.
struct DocasnyPriecinok {
  DocasnyPriecinok();
  ~DocasnyPriecinok();
  DocasnyPriecinok(const DocasnyPriecinok&) = delete;
  DocasnyPriecinok& operator=(const DocasnyPriecinok&) = delete;
  std::string cesta(const std::string& meno) const { return (priecinok / meno).string(); }
  std::filesystem::path priecinok;
};

constexpr QRgb takmerBiela = 0xFFFAFAFA;
constexpr QRgb farbaPozadia = 0xFF000000;
