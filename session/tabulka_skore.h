#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/meno_hraca.h"

// The best games: name, score, level reached, difficulty, date, and the replay that shows how.
struct ZapisSkore {
  std::string meno;  // may be empty: an unnamed entry
  int32_t skore = 0;
  int32_t level = 0;
  int32_t obtiaznost = 2;
  std::string datum;   // ISO 8601, local time, to the second
  std::string zaznam;  // the replay's file name in the scores' replay folder, or empty

  bool operator==(const ZapisSkore&) const = default;
};

// The table as it is kept: plain text, the format's name and version first, then one entry a
// line, fields separated by tabs, the name last:
//   nauvik-skore 1
//   <score>\t<level>\t<difficulty>\t<date>\t<replay or ->\t<name>
class TtabulkaSkore {
 public:
  static constexpr int verzia = 1;
  static constexpr size_t kolko = 10;
  // A file is read whole only up to this size; ten entries take about a KiB.
  static constexpr int64_t najvacsiSubor = 1 << 20;

  // Best first: higher score, then the earlier game.
  const std::vector<ZapisSkore>& zapisy() const { return zapisy_; }

  // Whether a game with this score would enter the table.
  bool vojde(int32_t skore) const;
  // Adds the entry where it belongs and drops what falls below the tenth; returns its place
  // (0 the best) or -1 when it did not enter. An entry already there is not added twice.
  int pridaj(ZapisSkore zapis);
  // Takes in every entry of another table (the same file as another game wrote it meanwhile).
  void zluc(const TtabulkaSkore& ina);

  std::string zapis() const;

  // What reading a file gave: the entries it could read, and what was wrong, if anything.
  struct Citanie {
    bool poskodeny = false;  // something could not be read: the file should be kept aside
    int riadok = 0;          // the first bad line
    std::string chyba;
  };
  // Reads as much as it can: a bad line is skipped, a foreign or newer file gives nothing.
  Citanie citaj(const std::string& text);

 private:
  std::vector<ZapisSkore> zapisy_;
};
