#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/meno_hraca.h"  // najdlhsieMeno: the same limit as the game's tables

// A score sent to the world's table: the request's body checked, and the replay in the one form
// the server keeps, serves and names by its hash.
struct Tpodanie {
  std::string id;      // the replay's hash: the same game sent twice is one entry
  std::string meno;    // the player's name, as sent
  std::string zaznam;  // the replay's text
  // What the replay says of its game before any proof; zero for a file that cannot be read.
  int32_t skore = 0;
  int32_t level = 0;
  int32_t obtiaznost = 0;
  int64_t tiky = 0;
};

// The longest request body the server reads; longer ones are refused before they are read.
inline constexpr size_t najdlhsiePodanie = 256 * 1024;

// Reads a submission's body, {"name": "...", "replay": "..."}. On a fault returns false with
// the reason the client is told (a 400 answer).
bool citajPodanie(std::string_view telo, Tpodanie& podanie, std::string& chyba);

// Whether a name may stand in the table: 1 to najdlhsieMeno characters of well-formed, printable UTF-8 with
// no control, line-breaking or direction-changing characters and not only spaces.
bool platneMeno(std::string_view meno, std::string& chyba);

// Hex of the first 16 bytes of the text's SHA-256; the entry's id.
std::string hashZaznamu(std::string_view text);
bool platneId(std::string_view id);
