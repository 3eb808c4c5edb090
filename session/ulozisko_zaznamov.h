#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where a front end keeps replays: files in a folder on the desktop, the browser's storage in
// the page. Names only; how a name becomes a file or a key is the place's own business.
class Tulozisko {
 public:
  enum class Zapis { ok, plne, chyba };

  virtual ~Tulozisko() = default;
  // Every name kept, in any order.
  virtual std::vector<std::string> mena() const = 0;
  virtual bool existuje(const std::string& meno) const = 0;
  // Writes the text whole under the name, replacing what was there; plne when there is no room.
  virtual Zapis zapis(const std::string& meno, const std::string& text, std::string& chyba) = 0;
  // An old replay gives way (a damaged one may be kept aside instead).
  virtual void uvolni(const std::string& meno) = 0;
};

// The moment a replay is saved, local time.
struct CasUlozenia {
  int32_t rok = 2000, mesiac = 1, den = 1, hodina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
};
CasUlozenia terazMiestne();

// The replays of the games played, named by the moment they were saved so that names sort by
// age ("hra-20261217-182501-042-00"), the newest 50 kept.
class TzaznamyHier {
 public:
  static constexpr size_t kolkoNechat = 50;

  explicit TzaznamyHier(Tulozisko& ulozisko, std::function<CasUlozenia()> hodiny = terazMiestne);

  // Keeps a replay's text under a new name, or under nahrad when given (the same game kept
  // before it ended). When the place is full, the oldest replays give way first, as the
  // newest-50 rule would later. Returns the name, or an empty string with chyba set.
  std::string uloz(const std::string& text, std::string& chyba, const std::string& nahrad = {});
  // The names that follow the rule, oldest first.
  std::vector<std::string> mena() const;
  // The newest name, or an empty string.
  std::string najnovsi() const;

  static bool jeMenoZaznamu(const std::string& meno);
  // When a replay of that name was kept, as "2026-12-17 18:25" (with sekundy "... 18:25:01");
  // empty for another name.
  static std::string datum(const std::string& meno, bool sekundy = false);

 private:
  Tulozisko& ulozisko_;
  std::function<CasUlozenia()> hodiny_;
};
