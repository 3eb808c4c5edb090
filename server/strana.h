#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "server/ulozisko.h"

// Text made safe to stand in HTML, inside elements and quoted attributes alike.
std::string htmlText(std::string_view text);
// Text made safe to stand as one query parameter's value.
std::string percentom(std::string_view text);
// An entry's date as ISO 8601 in UTC, e.g. 2025-03-01T17:04:05Z.
std::string datum(int64_t ms);

// The leaderboard page: the top entries of the three difficulties, each a link that opens the
// browser game (at hra, unless it is empty) on its replay (verejnaAdresa/api/v1/replays/<id>).
std::string stranaTabulky(const std::array<std::vector<Tpolozka>, 3>& tabulky,
                          const std::string& hra, const std::string& verejnaAdresa);
