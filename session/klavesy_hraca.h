#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's keys: which keyboard keys (virtual-key codes, session/virtualne_kody.h) do each
// of the game's actions, up to three a key each. A key does one action only. Replays hold the
// actions, never the keys, so changing keys changes no game.
enum class AkciaHraca : int {
  hore,
  dole,
  vlavo,
  vpravo,
  zbran,        // use the weapon (pick up and let go a treasure with the hand)
  zmenaZbrane,  // the next weapon
  pauza,
  novaHra,
};
inline constexpr int pocetAkcii = 8;
inline constexpr int klavesNaAkciu = 3;

using KlavesyAkcie = std::array<uint8_t, klavesNaAkciu>;  // 0 marks an empty place

struct TklavesyHraca {
  std::array<KlavesyAkcie, pocetAkcii> akcie{};

  // The game's own keys.
  static TklavesyHraca predvolene();

  KlavesyAkcie& operator[](AkciaHraca a) { return akcie[static_cast<int>(a)]; }
  const KlavesyAkcie& operator[](AkciaHraca a) const { return akcie[static_cast<int>(a)]; }
  // The action a key does, if any.
  std::optional<AkciaHraca> akciaKlavesy(uint8_t kod) const;
  bool operator==(const TklavesyHraca&) const = default;
};

// The bit of the tick's keys (objects/klavesy.h) an action holds down; 0 for the pause and a new
// game, which are the menu's commands, not keys the diver reads.
uint32_t bitAkcie(AkciaHraca a);
// The tick's keys while these virtual-key codes are held down.
uint32_t bityKlaves(const TklavesyHraca& klavesy, const std::bitset<256>& drzane);

// The action's key in the settings file (klavesy/<name>) and in messages.
const char* nazovAkcie(AkciaHraca a);

// A key's name as the settings file writes it ("K", "Up", "Num8", "Space", "F2"); empty for a
// code without a name. Names are read back in any case.
std::string nazovKlavesy(uint8_t kod);
std::optional<uint8_t> kodKlavesy(std::string_view nazov);

// An action's keys as text: their names separated by spaces, in their order ("K Up Num8").
std::string textKlavesAkcie(const KlavesyAkcie& klavesy);
// Reads the text back: one to three known key names, none twice; nothing when it is not that.
std::optional<KlavesyAkcie> citajKlavesyAkcie(std::string_view text);

// Where a key may go: the action that holds it already (other than the one it is meant for).
std::optional<AkciaHraca> koliziaKlavesy(const TklavesyHraca& klavesy, AkciaHraca pre, uint8_t kod);

// The settings file's key of an action: klavesy/hore, klavesy/zbran, ...
std::string klucAkcie(AkciaHraca a);

// Builds the player's keys from the settings file's texts, one an action (nothing when absent).
// A text that is wrong, or that takes a key an earlier action's text took, falls back to the
// action's own keys; the game's own keys give way to those the player chose, so an action can be
// left with fewer (even none, which is said too). One line per problem goes to hlasenia, naming
// the key of the file.
TklavesyHraca citajKlavesyHraca(const std::array<std::optional<std::string>, pocetAkcii>& texty,
                                std::vector<std::string>& hlasenia);
