#pragma once

#include <optional>
#include <string>
#include <string_view>

// The world's server a page's host names for it: a small file beside the page, svet.json
// (docs/formats.md), which nauvik-server --web serves itself and any host may add:
//   {"verzia": 1, "server": "https://scores.example.org/"}
// "server" is an http(s) address, a path from "/" on the page's own host, or null (the build's
// own copy: none). Without a server named a page offers none and its address starts empty.
inline constexpr const char* suborPredvolenehoServera = "svet.json";

struct PredvolenyServer {
  std::optional<std::string> adresa;  // ending in '/'; nothing when the file names none
  std::string chyba;                  // what is wrong with a file that names none
};

// povodStranky: the page's origin ("https://host:port"), for a path on its own host.
PredvolenyServer citajPredvolenyServer(std::string_view text, std::string_view povodStranky);
