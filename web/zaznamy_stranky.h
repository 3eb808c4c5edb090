#pragma once

#include <optional>
#include <string>

#include "replay/skript.h"
#include "session/ulozisko_zaznamov.h"

// The page's replays in localStorage, named and kept by the session's rule.
TzaznamyHier& zaznamyStranky();
// A kept replay's text, if there is one of that name.
std::optional<std::string> textZaznamuStranky(const std::string& meno);
// A kept replay that cannot be read is set aside under a key of its own, and said.
void odlozPoskodenyZaznam(const std::string& meno, const ChybaSkriptu& chyba);
