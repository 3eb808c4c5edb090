#pragma once

#include <string>
#include <string_view>

#include "session/fronta_odoslania.h"

// A queued game as the page keeps it, one localStorage entry a game (docs/formats.md):
//   {"verzia": 1, "meno", "skore", "level", "obtiaznost", "datum", "stav", "zaznam"?, "id"?,
//    "dovod"?, "poradie"?, "ohlasene"?, "pokusy"?, "dalsi"?}
// The replay's text is dropped once the verdict is in (the page's storage is small). Entries the
// page wrote before pokusy and dalsi read as due now.
std::string zapisPolozkuJson(const PolozkaOdoslania& p);
// The riadok of what it gives is always 0: the fault is said by its key.
CitaniePolozky citajPolozkuJson(std::string_view text);
