/*
 * Translates between key codes, their readable names and the player's actions, and builds the
 * complete key map from the settings. Reading goes from a setting's text through citajKlavesyAkcie
 * and kodKlavesy to codes, and citajKlavesyHraca merges the result with the defaults so that no
 * key serves two actions. During play, bityKlaves turns the held keys into the input bits.
 * Throughout, code 0 marks an empty slot and never counts as a key.
 */
#include "session/klavesy_hraca.h"

#include <algorithm>
#include <cctype>

#include "objects/klavesy.h"
#include "replay/ukazka.h"
#include "session/virtualne_kody.h"

namespace {

struct MenoKlavesy {
  uint8_t kod;
  const char* meno;
};

// Keys with names of their own; letters, digits, the keypad's digits and F1..F24 are made up.
constexpr MenoKlavesy mena[] = {
    {0x08, "Backspace"},   {0x09, "Tab"},          {vk::enter, "Enter"}, {0x10, "Shift"},
    {vk::ctrl, "Ctrl"},    {0x12, "Alt"},          {0x13, "Pause"},      {0x14, "CapsLock"},
    {vk::esc, "Esc"},      {vk::medzera, "Space"}, {0x21, "PageUp"},     {0x22, "PageDown"},
    {0x23, "End"},         {0x24, "Home"},         {vk::vlavo, "Left"},  {vk::hore, "Up"},
    {vk::vpravo, "Right"}, {vk::dole, "Down"},     {0x2D, "Insert"},     {0x2E, "Delete"},
    {0x6A, "Num*"},        {0x6B, "Num+"},         {0x6D, "Num-"},       {0x6E, "Num."},
    {0x6F, "Num/"},        {0x90, "NumLock"},
};

// Indexed by the action's numeric value, so the order must follow AkciaHraca. The names also form
// the settings keys, so changing one orphans what players have saved under it.
constexpr const char* menaAkcii[pocetAkcii] = {"hore",  "dole",        "vlavo", "vpravo",
                                               "zbran", "zmenaZbrane", "pauza", "novaHra"};

bool rovnakeBezVelkosti(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b. The unsigned casts are needed since tolower is undefined for negative values
  // other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool drzi(const KlavesyAkcie& klavesy, uint8_t kod) {
  return kod != 0 && std::find(klavesy.begin(), klavesy.end(), kod) != klavesy.end();
}

}  // namespace

TklavesyHraca TklavesyHraca::predvolene() {
  TklavesyHraca k;
  k[AkciaHraca::hore] = {vk::pismenoK, vk::hore, vk::numericka0 + 8};
  k[AkciaHraca::dole] = {vk::pismenoJ, vk::dole, vk::numericka0 + 2};
  k[AkciaHraca::vlavo] = {vk::pismenoH, vk::vlavo, vk::numericka0 + 4};
  k[AkciaHraca::vpravo] = {vk::pismenoL, vk::vpravo, vk::numericka0 + 6};
  k[AkciaHraca::zbran] = {vk::pismenoZ, vk::medzera, 0};
  k[AkciaHraca::zmenaZbrane] = {vk::ctrl, 0, 0};
  k[AkciaHraca::pauza] = {vk::esc, 0, 0};
  k[AkciaHraca::novaHra] = {vk::f2, 0, 0};
  return k;
}

// Returns the first action that holds the key. In a map from citajKlavesyHraca there is at most
// one, so the order decides nothing there.
std::optional<AkciaHraca> TklavesyHraca::akciaKlavesy(uint8_t kod) const {
  for (int a = 0; a < pocetAkcii; ++a)
    if (drzi(akcie[a], kod)) return static_cast<AkciaHraca>(a);
  return std::nullopt;
}

uint32_t bitAkcie(AkciaHraca a) {
  switch (a) {
    case AkciaHraca::hore:
      return kHore;
    case AkciaHraca::dole:
      return kDole;
    case AkciaHraca::vlavo:
      return kVlavo;
    case AkciaHraca::vpravo:
      return kVpravo;
    case AkciaHraca::zbran:
      return kFire;
    case AkciaHraca::zmenaZbrane:
      return kCtrl;
    case AkciaHraca::pauza:
    case AkciaHraca::novaHra:
      break;
  }
  // Pause and new game have no input bit, so holding their keys adds nothing to the result of
  // bityKlaves; they have to be looked up through akciaKlavesy.
  return 0;
}

// An action is on while at least one of its keys is held, so letting go of one of two held keys
// for the same direction does not interrupt it.
uint32_t bityKlaves(const TklavesyHraca& klavesy, const std::bitset<256>& drzane) {
  uint32_t bity = 0;
  for (int a = 0; a < pocetAkcii; ++a)
    for (uint8_t kod : klavesy.akcie[a])
      if (kod != 0 && drzane.test(kod)) bity |= bitAkcie(static_cast<AkciaHraca>(a));
  return bity;
}

const char* nazovAkcie(AkciaHraca a) {
  return menaAkcii[static_cast<int>(a)];
}

std::string klucAkcie(AkciaHraca a) {
  return std::string("klavesy/") + nazovAkcie(a);
}

std::string nazovKlavesy(uint8_t kod) {
  // The codes of letters and digits equal their ASCII characters, so the code itself is the name.
  if ((kod >= 'A' && kod <= 'Z') || (kod >= '0' && kod <= '9')) return std::string(1, char(kod));
  if (kod >= vk::numericka0 && kod <= vk::numericka0 + 9)
    return "Num" + std::to_string(kod - vk::numericka0);
  // F names count from one while the offset counts from zero: vk::f1 + 11 gives "F12".
  if (kod >= vk::f1 && kod < vk::f1 + 24) return "F" + std::to_string(kod - vk::f1 + 1);
  for (const MenoKlavesy& m : mena)
    if (m.kod == kod) return m.meno;
  // An empty name means the key cannot be written in the settings; kodKlavesy skips such codes.
  return {};
}

std::optional<uint8_t> kodKlavesy(std::string_view nazov) {
  // Every code with a name is found by its name; 255 codes are few enough to walk.
  if (nazov.empty()) return std::nullopt;
  // Searching through nazovKlavesy keeps both directions in step: a key added to mena can be read
  // back with no second table. The walk starts at 1 because 0 is the empty slot.
  for (int kod = 1; kod < 256; ++kod) {
    const std::string meno = nazovKlavesy(static_cast<uint8_t>(kod));
    if (!meno.empty() && rovnakeBezVelkosti(meno, nazov)) return static_cast<uint8_t>(kod);
  }
  return std::nullopt;
}

std::string textKlavesAkcie(const KlavesyAkcie& klavesy) {
  std::string text;
  for (uint8_t kod : klavesy) {
    if (kod == 0) continue;
    if (!text.empty()) text += ' ';
    text += nazovKlavesy(kod);
  }
  return text;
}

// Reads names separated by spaces, in any letter case: "k up" gives K, Up and an empty slot. One
// unknown name, a repeated key, too many keys or no key at all rejects the whole text rather than
// keeping a part of it.
std::optional<KlavesyAkcie> citajKlavesyAkcie(std::string_view text) {
  KlavesyAkcie klavesy{};
  int n = 0;
  while (!text.empty()) {
    const std::size_t medzera = text.find(' ');
    const std::string_view slovo = text.substr(0, medzera);
    // The last word has no space after it. npos + 1 would wrap to 0, remove nothing and make the
    // loop endless.
    text.remove_prefix(medzera == std::string_view::npos ? text.size() : medzera + 1);
    if (slovo.empty()) continue;
    const std::optional<uint8_t> kod = kodKlavesy(slovo);
    // The count is tested before the write below, which keeps n inside the array.
    if (!kod || n == klavesNaAkciu || drzi(klavesy, *kod)) return std::nullopt;
    klavesy[n++] = *kod;
  }
  if (n == 0) return std::nullopt;
  return klavesy;
}

// The action pre is left out of the search, so giving it a key it already has is no collision.
std::optional<AkciaHraca> koliziaKlavesy(const TklavesyHraca& klavesy, AkciaHraca pre,
                                         uint8_t kod) {
  for (int a = 0; a < pocetAkcii; ++a)
    if (static_cast<AkciaHraca>(a) != pre && drzi(klavesy.akcie[a], kod))
      return static_cast<AkciaHraca>(a);
  return std::nullopt;
}

TklavesyHraca citajKlavesyHraca(const std::array<std::optional<std::string>, pocetAkcii>& texty,
                                std::vector<std::string>& hlasenia) {
  // Two passes let a player's choice take a default key from another action. With zbran set to
  // "Up" and nothing else chosen, zbran gets Up alone and hore keeps K and Num8.
  const TklavesyHraca predvolene = TklavesyHraca::predvolene();
  TklavesyHraca k;
  std::array<bool, pocetAkcii> zvolene{};
  // First the player's own choices, in the order of the actions.
  for (int a = 0; a < pocetAkcii; ++a) {
    if (!texty[a]) continue;
    const auto akcia = static_cast<AkciaHraca>(a);
    const std::optional<KlavesyAkcie> klavesy = citajKlavesyAkcie(*texty[a]);
    if (!klavesy) {
      hlasenia.push_back(klucAkcie(akcia) + " = \"" + ukazka(*texty[a]) +
                         "\" is not one to three key names; the game's own keys are used");
      continue;
    }
    std::optional<AkciaHraca> ina;
    // k holds only the choices accepted so far, so when two actions ask for the same key, the
    // earlier action gets it and the later one falls back to its defaults.
    for (uint8_t kod : *klavesy)
      if (!ina && kod != 0) ina = koliziaKlavesy(k, akcia, kod);
    if (ina) {
      hlasenia.push_back(klucAkcie(akcia) + " = \"" + ukazka(*texty[a]) + "\" takes a key of " +
                         klucAkcie(*ina) + "; the game's own keys are used");
      continue;
    }
    k.akcie[a] = *klavesy;
    zvolene[a] = true;
  }
  // Then the game's own keys for the rest, without those the player gave to another action.
  for (int a = 0; a < pocetAkcii; ++a) {
    // Actions whose text was rejected above are still unmarked, so they get their defaults here
    // just like those with no setting.
    if (zvolene[a]) continue;
    const auto akcia = static_cast<AkciaHraca>(a);
    int n = 0;
    // n advances only for keys that are kept, so they move to the front and the empty slots stay
    // at the end.
    for (uint8_t kod : predvolene.akcie[a])
      if (kod != 0 && !koliziaKlavesy(k, akcia, kod)) k.akcie[a][n++] = kod;
    if (n == 0)
      hlasenia.push_back(klucAkcie(akcia) +
                         ": its keys are all taken by other actions; it has "
                         "none");
  }
  return k;
}
