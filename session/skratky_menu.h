#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "session/klavesy_hraca.h"
#include "session/virtualne_kody.h"

// The menu's own shortcuts, the items that are no action of the player's (a new game and the
// pause are: TklavesyHraca holds their keys). Both front ends take their shortcuts from here.
enum class PolozkaMenu : int {
  vidiZaPrekazky,  // Nastavenia > Hrac vidi za prekazky
  obtiaznost,      // Nastavenia > obtiaznost > lahka, normalna, tazka (the shortcut's hodnota)
  ukazFPS,
  celaObrazovka,
  zvuk,  // Nastavenia > Zvuk: on or off
  koniec,
};

enum class Modifikator : uint8_t { ziadny, alt, ctrl };

struct SkratkaMenu {
  PolozkaMenu polozka;
  int hodnota;  // the difficulty; 0 for the other items
  uint8_t kod;  // the virtual-key code
  Modifikator modifikator;
};

inline constexpr std::array<SkratkaMenu, 9> skratkyMenu = {{
    {PolozkaMenu::vidiZaPrekazky, 0, vk::f1 + 4, Modifikator::ziadny},
    {PolozkaMenu::obtiaznost, 1, '1', Modifikator::alt},
    {PolozkaMenu::obtiaznost, 2, '2', Modifikator::alt},
    {PolozkaMenu::obtiaznost, 3, '3', Modifikator::alt},
    {PolozkaMenu::ukazFPS, 0, 'F', Modifikator::ziadny},
    {PolozkaMenu::celaObrazovka, 0, vk::f1 + 10, Modifikator::ziadny},
    {PolozkaMenu::celaObrazovka, 0, vk::enter, Modifikator::alt},
    {PolozkaMenu::zvuk, 0, 'M', Modifikator::ziadny},
    {PolozkaMenu::koniec, 0, 'X', Modifikator::ctrl},
}};

// The shortcut a key pressed with a modifier is, if any.
std::optional<SkratkaMenu> skratkaKlavesy(uint8_t kod, Modifikator modifikator);

// What a key pressed over the playfield does: a key the diver reads while it is held (whatever
// the modifiers), the player's command (the pause, a new game: with no modifier), or a menu
// item's shortcut.
struct UcinokKlavesy {
  bool herna = false;
  std::optional<AkciaHraca> prikaz;
  std::optional<SkratkaMenu> skratka;
};
UcinokKlavesy ucinokKlavesy(const TklavesyHraca& klavesy, uint8_t kod, Modifikator modifikator);

// A shortcut as a menu shows it: "F5", "Alt+1", "Ctrl+X".
std::string textSkratky(const SkratkaMenu& skratka);

// The item's name in the page's menu (its data-akcia): vidi, obtiaznost, fps, celaObrazovka,
// zvuk, koniec.
const char* menoPolozky(PolozkaMenu polozka);
