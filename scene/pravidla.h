#pragma once

#include <cstdint>

// The version of the rules. Raise it whenever a change to any rule moves a bit of any golden
// trace: every replay names the version it was recorded with, so a replay of older rules reads
// "recorded with other rules" instead of "does not reproduce". tests/golden/pravidla.txt keeps
// the checksum of the golden traces for each version, and a test holds the two together.
inline constexpr int32_t verziaPravidiel = 1;
