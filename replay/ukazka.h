#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A piece of a file the player was handed, to be quoted in a message: at most najviac bytes
// (cut at a character's start, "..." added), control characters but the tab written as \xNN.
// Whatever the file holds, the message stays one readable line: a NUL would cut it short where
// it passes as a C string, an escape sequence would rewrite the terminal it is printed on.
std::string ukazka(std::string_view text, size_t najviac = 40);
