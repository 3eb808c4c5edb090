/*
 * Names replays by the moment they are saved, recognises such names again, and thins out the old
 * ones. The fixed-width name is the only record of age here: listing, making room and pruning all
 * rely on its text order, and the date shown is cut out of it. Saving picks a free name, writes,
 * frees the oldest replay and retries while the place is full, then prunes. Nothing is cached, so
 * each listing asks the Tulozisko again.
 */
#include "session/ulozisko_zaznamov.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {

std::string menoPodlaCasu(const CasUlozenia& c, int poradie) {
  char text[40];
  std::snprintf(text, sizeof text, "hra-%04d%02d%02d-%02d%02d%02d-%03d-%02d", c.rok, c.mesiac,
                c.den, c.hodina, c.minuta, c.sekunda, c.milisekunda, poradie);
  return text;
}

}  // namespace

CasUlozenia terazMiestne() {
  // One reading gives both the seconds and the milliseconds; two readings could fall on either
  // side of a second's end and put a name out of order.
  const auto teraz = std::chrono::system_clock::now();
  const std::time_t sekundy = std::chrono::system_clock::to_time_t(teraz);
  std::tm t{};
  localtime_r(&sekundy, &t);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(teraz.time_since_epoch());
  return {t.tm_year + 1900,
          t.tm_mon + 1,
          t.tm_mday,
          t.tm_hour,
          t.tm_min,
          t.tm_sec,
          static_cast<int32_t>(ms.count() % 1000)};
}

// The place is held by reference, so it must outlive this object.
TzaznamyHier::TzaznamyHier(Tulozisko& ulozisko, std::function<CasUlozenia()> hodiny)
    : ulozisko_(ulozisko), hodiny_(std::move(hodiny)) {}

bool TzaznamyHier::jeMenoZaznamu(const std::string& m) {
  // hra-YYYYMMDD-HHMMSS-mmm-NN
  static constexpr std::string_view vzor = "hra-00000000-000000-000-00";
  if (m.size() != vzor.size()) return false;
  for (size_t i = 0; i < vzor.size(); ++i) {
    // A '0' in the pattern stands for any digit; every other character must match exactly.
    const bool cislica = vzor[i] == '0';
    if (cislica ? (m[i] < '0' || m[i] > '9') : m[i] != vzor[i]) return false;
  }
  return true;
}

std::string TzaznamyHier::datum(const std::string& m, bool sekundy) {
  // The fixed offsets below hold only for a name of this shape; substr throws when it starts past
  // the end.
  if (!jeMenoZaznamu(m)) return {};
  // hra-YYYYMMDD-HHMMSS...
  return m.substr(4, 4) + "-" + m.substr(8, 2) + "-" + m.substr(10, 2) + " " + m.substr(13, 2) +
         ":" + m.substr(15, 2) + (sekundy ? ":" + m.substr(17, 2) : std::string());
}

std::vector<std::string> TzaznamyHier::mena() const {
  std::vector<std::string> mena = ulozisko_.mena();
  std::erase_if(mena, [](const std::string& m) { return !jeMenoZaznamu(m); });
  std::sort(mena.begin(), mena.end());
  return mena;
}

std::string TzaznamyHier::najnovsi() const {
  const std::vector<std::string> vsetky = mena();
  return vsetky.empty() ? std::string() : vsetky.back();
}

std::string TzaznamyHier::uloz(const std::string& text, std::string& chyba,
                               const std::string& nahrad) {
  std::string meno = nahrad;
  if (meno.empty()) {
    // Two saved within a millisecond still sort by age: a two-digit counter follows the time.
    const CasUlozenia cas = hodiny_();
    // The empty name forces the first round. After a hundred tries the name ends in -99, and the
    // check below tells whether that one was free.
    for (int i = 0; i < 100 && (meno.empty() || ulozisko_.existuje(meno)); ++i) {
      meno = menoPodlaCasu(cas, i);
    }
    if (ulozisko_.existuje(meno)) {
      chyba = "a hundred replays saved within one millisecond";
      return {};
    }
  }
  std::vector<std::string> stare = mena();
  std::erase(stare, meno);  // the game's own earlier part, which this replay contains
  size_t uvolnene = 0;
  for (;;) {
    const Tulozisko::Zapis z = ulozisko_.zapis(meno, text, chyba);
    if (z == Tulozisko::Zapis::ok) break;
    // Only a full place is worth another try, and only while an older replay is left to free.
    if (z == Tulozisko::Zapis::chyba || uvolnene == stare.size()) return {};
    ulozisko_.uvolni(stare[uvolnene++]);
  }
  // A failed try before the one that succeeded may have left its message here.
  chyba.clear();
  const std::vector<std::string> vsetky = mena();
  // With 52 names the first two go. Adding to i, rather than subtracting from the size, keeps the
  // unsigned count from wrapping when there are fewer than 50.
  for (size_t i = 0; i + kolkoNechat < vsetky.size(); ++i) ulozisko_.uvolni(vsetky[i]);
  return meno;
}
