#pragma once

#include <array>
#include <utility>

// The commands of the page's menu, by the number nauvik_prikaz takes; each is applied just
// before the next tick. The page's script has the numbers from rozhranie.js, which the build
// writes from the names below.
enum PrikazStranky : int { nova = 0, obtiaznostPrikaz = 1, skryvaju = 2 };

inline constexpr std::array<std::pair<const char*, PrikazStranky>, 3> menaPrikazovStranky = {{
    {"nova", nova},
    {"obtiaznost", obtiaznostPrikaz},
    {"skryvaju", skryvaju},
}};
