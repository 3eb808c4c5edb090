#pragma once

#include <cstddef>
#include <string>

// A player's name as every table keeps it: the score table, the world's server and the name
// dialogs of both front ends take at most this many characters (not bytes).
inline constexpr size_t najdlhsieMeno = 32;

// The name as the table keeps it: no tabs or line breaks, at most najdlhsieMeno characters.
std::string upravMeno(const std::string& meno);
