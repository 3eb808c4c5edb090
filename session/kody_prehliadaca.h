#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The virtual-key code (session/virtualne_kody.h) of a browser's key by its KeyboardEvent.code,
// the key's place whatever the layout ("KeyZ" is Z on a QWERTZ keyboard too), for every code
// nazovKlavesy names; nothing for any other key.
std::optional<uint8_t> kodKlavesyPrehliadaca(std::string_view code);
