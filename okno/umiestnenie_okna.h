#pragma once

#include <functional>
#include <optional>
#include <vector>

// Where the main window opens and at what scale. No Qt here: the screens and the window's
// size at each scale come in as plain rectangles, so every case is checked without a display.

struct Tobdlznik {
  int x = 0, y = 0, sirka = 0, vyska = 0;
  bool obsahuje(const Tobdlznik& o) const {
    return o.x >= x && o.y >= y && o.x + o.sirka <= x + sirka && o.y + o.vyska <= y + vyska;
  }
};

struct TumiestnenieOkna {
  int mierka = 1;
  int x = 0, y = 0;  // the top-left corner of the window's frame
};

// The window's first place on a screen large enough (311, 265 from the top-left corner of the
// work area), kept whenever the whole window fits there at scale 1.
inline constexpr int klasickeX = 311;
inline constexpr int klasickeY = 265;

// obrazovky: the areas windows may take on each screen (the first one is where a new window
// opens); velkostOkna(s): the window's outer size, frame included, at scale s; mierka: 0 for the
// largest that fits, else the player's scale (smaller when that does not fit); zapamatana: the
// window's last place, used when the window still lies wholly on one screen there.
TumiestnenieOkna umiestniOkno(const std::vector<Tobdlznik>& obrazovky,
                              const std::function<Tobdlznik(int)>& velkostOkna, int mierka,
                              std::optional<std::pair<int, int>> zapamatana);

// The largest scale (at least 1) whose window fits in the area.
int najvacsiaMierkaOkna(const Tobdlznik& plocha, const std::function<Tobdlznik(int)>& velkostOkna);
