/*
 * Decides what a pressed key does and gives the menu's items and shortcuts their texts. The
 * player's own keys are asked first and the table skratkyMenu only after them.
 */
#include "session/skratky_menu.h"

std::optional<SkratkaMenu> skratkaKlavesy(uint8_t kod, Modifikator modifikator) {
  for (const SkratkaMenu& s : skratkyMenu)
    if (s.kod == kod && s.modifikator == modifikator) return s;
  return std::nullopt;
}

UcinokKlavesy ucinokKlavesy(const TklavesyHraca& klavesy, uint8_t kod, Modifikator modifikator) {
  UcinokKlavesy u;
  // A key the diver reads wins under any modifier, so a player who puts a weapon on M loses M as
  // the sound's shortcut. A command key counts only without a modifier: with the pause on X, plain
  // X pauses, while Ctrl+X falls through to koniec.
  if (const std::optional<AkciaHraca> a = klavesy.akciaKlavesy(kod)) {
    if (bitAkcie(*a) != 0) {
      u.herna = true;
      return u;
    }
    if (modifikator == Modifikator::ziadny) u.prikaz = a;
  }
  if (!u.prikaz) u.skratka = skratkaKlavesy(kod, modifikator);
  return u;
}

std::string textSkratky(const SkratkaMenu& skratka) {
  const char* predpona = "";
  if (skratka.modifikator == Modifikator::alt) predpona = "Alt+";
  if (skratka.modifikator == Modifikator::ctrl) predpona = "Ctrl+";
  return predpona + nazovKlavesy(skratka.kod);
}

const char* menoPolozky(PolozkaMenu polozka) {
  switch (polozka) {
    case PolozkaMenu::vidiZaPrekazky:
      return "vidi";
    case PolozkaMenu::obtiaznost:
      return "obtiaznost";
    case PolozkaMenu::ukazFPS:
      return "fps";
    case PolozkaMenu::celaObrazovka:
      return "celaObrazovka";
    case PolozkaMenu::zvuk:
      return "zvuk";
    case PolozkaMenu::koniec:
      return "koniec";
  }
  return "";
}
