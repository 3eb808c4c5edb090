#pragma once

#include <optional>
#include <string>

#include "session/fronta_odoslania.h"

// What the player's list of sent games says of an entry's state, as the Slovak source text both
// front ends translate (the desktop in the context kontextTextovOdoslania, the page by the text
// itself), with the one parameter it takes (%1), if any.
struct TextStavu {
  const char* zdroj = "";
  std::optional<std::string> parameter;
};

inline constexpr const char* kontextTextovOdoslania = "TkartaSveta";

// zapnute: whether world scores are on; with them off nothing is being sent.
TextStavu textStavu(const PolozkaOdoslania& p, bool zapnute);
