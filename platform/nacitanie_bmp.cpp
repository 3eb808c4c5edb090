// Windows bitmaps through Qt's image reader. The header is checked here first: the size limit
// must hold before Qt allocates, and a bitmap cut short must be refused rather than shown with
// a missing part.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "platform/chyba_obrazka.h"
#include "platform/nacitanie.h"

namespace {

// Little-endian, byte by byte, so pozicia needs no alignment. The caller must make sure that
// pozicia + 4 bytes exist. The top byte is widened to unsigned first, as shifting it by 24 in an
// int could reach the sign bit.
uint32_t citaj32(const QByteArray& d, int pozicia) {
  const auto* b = reinterpret_cast<const unsigned char*>(d.constData()) + pozicia;
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint16_t citaj16(const QByteArray& d, int pozicia) {
  const auto* b = reinterpret_cast<const unsigned char*>(d.constData()) + pozicia;
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

[[noreturn]] void odmietni(const std::string& subor, const std::string& dovod) {
  throw TchybaObrazka("Picture file '" + subor + "' is not a readable bitmap: " + dovod);
}

// Checks the headers against the file's length; throws when the file cannot be a whole bitmap.
void skontrolujHlavicku(const std::string& subor, const QByteArray& data) {
  constexpr int hlavickaSuboru = 14;
  // 14 + 12 = 26 bytes cover every field read for the shorter header, the last being the two bytes
  // at 24. The longer header has its own length check below.
  if (data.size() < hlavickaSuboru + 12 || data[0] != 'B' || data[1] != 'M') {
    odmietni(subor, "no bitmap header");
  }
  const uint32_t zaciatokBodov = citaj32(data, 10);
  const uint32_t velkostInfo = citaj32(data, 14);
  int64_t sirka = 0;
  int64_t vyska = 0;
  uint16_t bity = 0;
  uint32_t kompresia = 0;
  if (velkostInfo == 12) {  // the old OS/2 header
    sirka = citaj16(data, 18);
    vyska = citaj16(data, 20);
    bity = citaj16(data, 24);
  } else if (velkostInfo >= 40 && data.size() >= hlavickaSuboru + 40) {
    // Read as signed, so a width with the top bit set turns negative and is refused as a picture
    // of no size.
    sirka = static_cast<int32_t>(citaj32(data, 18));
    // A negative height means rows stored from the top down; only its size matters here. The
    // absolute value is taken in 64 bits, so even -2147483648 does not overflow and is then
    // refused as too large.
    vyska = std::llabs(static_cast<int32_t>(citaj32(data, 22)));
    bity = citaj16(data, 28);
    kompresia = citaj32(data, 30);
  } else {
    odmietni(subor, "bitmap header cut short or of an unknown kind");
  }
  if (sirka <= 0 || vyska <= 0) odmietni(subor, "picture of no size");
  if (sirka > najvacsiRozmerObrazka || vyska > najvacsiRozmerObrazka) {
    odmietni(subor, "picture larger than 8192 x 8192");
  }
  constexpr uint32_t bezKompresie = 0;
  constexpr uint32_t bitovePolia = 3;
  // Only uncompressed rows have a length that follows from the header; with other compressions the
  // check is left to the decoder.
  if (kompresia == bezKompresie || kompresia == bitovePolia) {
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, so 12 bytes.
    const int64_t riadok = (sirka * bity + 31) / 32 * 4;
    if (static_cast<int64_t>(zaciatokBodov) + riadok * vyska > data.size()) {
      odmietni(subor, "file cut short");
    }
  }
}

}  // namespace

QImage nacitajBmp(const std::string& subor) {
  QFile f(QString::fromStdString(subor));
  if (!f.exists()) throw TchybaObrazka("Picture file '" + subor + "' not found");
  if (!f.open(QIODevice::ReadOnly)) {
    throw TchybaObrazka("Cannot open picture file '" + subor +
                        "': " + f.errorString().toStdString());
  }
  const QByteArray data = f.readAll();
  if (data.isEmpty()) throw TchybaObrazka("Picture file '" + subor + "' is empty");
  skontrolujHlavicku(subor, data);

  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader citac(&buffer, "bmp");
  citac.setDecideFormatFromContent(false);
  QImage obraz = citac.read();
  if (obraz.isNull()) odmietni(subor, citac.errorString().toStdString());
  // Whatever the file's depth, the result has the same 32-bit opaque format that nacitajJpeg()
  // returns.
  return obraz.convertToFormat(QImage::Format_RGB32);
}

QImage nacitajObrazok(const std::string& subor) {
  // Only the file name's letters are lowered, so pripona must be given in lower case. The length
  // test comes first, since the unsigned subtraction below would wrap for a shorter name.
  const auto koniec = [&](const std::string& pripona) {
    if (subor.size() < pripona.size()) return false;
    for (size_t i = 0; i < pripona.size(); ++i) {
      const char c = subor[subor.size() - pripona.size() + i];
      if (std::tolower(static_cast<unsigned char>(c)) != pripona[i]) return false;
    }
    return true;
  };
  if (koniec(".jpg") || koniec(".jpeg")) return nacitajJpeg(subor);
  return nacitajBmp(subor);
}
