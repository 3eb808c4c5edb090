// What a key does over the page's playfield: the browser's key codes read as the desktop's
// virtual-key codes, and each code as the diver's key, the player's command or a menu shortcut.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "session/kody_prehliadaca.h"
#include "session/skratky_menu.h"
#include "session/virtualne_kody.h"

namespace {

// Checks the mapping from both sides: the listed names give exactly these codes or none, and then
// each key code that has a display name must be reachable from some browser name.
TEST(KlavesyPrehliadaca, every_named_key_has_its_browser_code_and_others_have_none) {
  struct Pripad {
    const char* code;
    std::optional<uint8_t> kod;
  };
  // The function keys run on from vk::f1, so F24 is vk::f1 + 23. The rows without a code mark the
  // edges: F0 and F25 lie just outside the range, F02 has a leading zero, Numpad10 a digit too
  // many, and the case of the letters counts.
  const Pripad pripady[] = {
      {"KeyA", 'A'},
      {"KeyZ", 'Z'},
      {"Digit0", '0'},
      {"Digit9", '9'},
      {"Numpad8", vk::numericka0 + 8},
      {"F1", vk::f1},
      {"F2", vk::f2},
      {"F24", vk::f1 + 23},
      {"ArrowUp", vk::hore},
      {"ArrowLeft", vk::vlavo},
      {"Space", vk::medzera},
      {"ControlLeft", vk::ctrl},
      {"ControlRight", vk::ctrl},
      {"Escape", vk::esc},
      {"Enter", vk::enter},
      {"NumpadEnter", vk::enter},
      {"NumpadAdd", 0x6B},
      {"F0", std::nullopt},
      {"F25", std::nullopt},
      {"F02", std::nullopt},
      {"F", std::nullopt},
      {"Keya", std::nullopt},
      {"KeyAB", std::nullopt},
      {"Digit", std::nullopt},
      {"Numpad10", std::nullopt},
      {"arrowup", std::nullopt},
      {"MetaLeft", std::nullopt},
      {"", std::nullopt},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(kodKlavesyPrehliadaca(p.code), p.kod) << p.code;
  // Each code a key name stands for is reached from the browser too.
  std::vector<std::string> codes = {"Backspace",     "Tab",
                                    "Enter",         "ShiftLeft",
                                    "ControlLeft",   "AltLeft",
                                    "Pause",         "CapsLock",
                                    "Escape",        "Space",
                                    "PageUp",        "PageDown",
                                    "End",           "Home",
                                    "ArrowLeft",     "ArrowUp",
                                    "ArrowRight",    "ArrowDown",
                                    "Insert",        "Delete",
                                    "NumLock",       "NumpadMultiply",
                                    "NumpadAdd",     "NumpadSubtract",
                                    "NumpadDecimal", "NumpadDivide"};
  // The prefix is made a std::string first; adding a char to the bare literal would move a pointer
  // instead of appending the letter.
  for (char c = 'A'; c <= 'Z'; ++c) codes.push_back(std::string("Key") + c);
  for (int i = 0; i <= 9; ++i) codes.push_back("Digit" + std::to_string(i));
  for (int i = 0; i <= 9; ++i) codes.push_back("Numpad" + std::to_string(i));
  for (int i = 1; i <= 24; ++i) codes.push_back("F" + std::to_string(i));
  // Several names may lead to one code, as Enter and NumpadEnter do, so a set is enough. A name
  // without a code is passed over here and shows up below, when the named key it should have
  // reached is missing.
  std::set<int> dosiahnute;
  for (const std::string& c : codes)
    if (const auto kod = kodKlavesyPrehliadaca(c)) dosiahnute.insert(*kod);
  // Counts in int, because a uint8_t would wrap from 255 to 0 and the loop would not end. It
  // starts at 1, as 0 only fills the spare places of a key binding.
  for (int kod = 1; kod < 256; ++kod) {
    const std::string meno = nazovKlavesy(static_cast<uint8_t>(kod));
    if (!meno.empty()) {
      EXPECT_TRUE(dosiahnute.count(kod)) << meno;
    }
  }
}

// In each row a key has at most one of three effects: it is the diver's, gives a command or picks
// a menu item.
TEST(SkratkyMenu, a_key_is_the_divers_the_players_command_or_a_menu_items) {
  const TklavesyHraca k = TklavesyHraca::predvolene();
  struct Pripad {
    uint8_t kod;
    Modifikator m;
    // The key belongs to the diver, whatever modifier is held with it in these rows.
    bool herna;
    std::optional<AkciaHraca> prikaz;
    std::optional<PolozkaMenu> polozka;
    // The value that goes with the menu item, compared only when there is one: Alt+1 and Alt+3 set
    // difficulty 1 and 3, and the other items carry 0.
    int hodnota;
  };
  using M = Modifikator;
  using P = PolozkaMenu;
  // Ctrl is itself one of the diver's keys, so holding it also reports the ctrl modifier; the up
  // arrow must still steer then. Commands and shortcuts are stricter and want their exact
  // modifier: F2 starts a new game, but Ctrl+F2 does nothing, and X quits only with Ctrl.
  const Pripad pripady[] = {
      {vk::hore, M::ziadny, true, {}, {}, 0},
      {vk::hore, M::ctrl, true, {}, {}, 0},
      {vk::ctrl, M::ctrl, true, {}, {}, 0},
      {vk::medzera, M::alt, true, {}, {}, 0},
      {vk::f2, M::ziadny, false, AkciaHraca::novaHra, {}, 0},
      {vk::esc, M::ziadny, false, AkciaHraca::pauza, {}, 0},
      {vk::esc, M::alt, false, {}, {}, 0},
      {vk::f2, M::ctrl, false, {}, {}, 0},
      {vk::f1 + 4, M::ziadny, false, {}, P::vidiZaPrekazky, 0},
      {'F', M::ziadny, false, {}, P::ukazFPS, 0},
      {'F', M::alt, false, {}, {}, 0},
      {'1', M::alt, false, {}, P::obtiaznost, 1},
      {'3', M::alt, false, {}, P::obtiaznost, 3},
      {'3', M::ziadny, false, {}, {}, 0},
      {'M', M::ziadny, false, {}, P::zvuk, 0},
      {vk::f1 + 10, M::ziadny, false, {}, P::celaObrazovka, 0},
      {vk::enter, M::alt, false, {}, P::celaObrazovka, 0},
      {'X', M::ctrl, false, {}, P::koniec, 0},
      {'X', M::ziadny, false, {}, {}, 0},
      {'W', M::ziadny, false, {}, {}, 0},
  };
  for (const Pripad& p : pripady) {
    const UcinokKlavesy u = ucinokKlavesy(k, p.kod, p.m);
    const std::string co = nazovKlavesy(p.kod) + " with " + std::to_string(int(p.m));
    EXPECT_EQ(u.herna, p.herna) << co;
    EXPECT_EQ(u.prikaz, p.prikaz) << co;
    EXPECT_EQ(u.skratka.has_value(), p.polozka.has_value()) << co;
    // Both must be there before they are looked into; a mismatch was already reported by the line
    // above, and the remaining rows still run.
    if (u.skratka && p.polozka) {
      EXPECT_EQ(u.skratka->polozka, *p.polozka) << co;
      EXPECT_EQ(u.skratka->hodnota, p.hodnota) << co;
    }
  }
  // The player's own keys decide: Esc given to the weapon is the diver's then.
  TklavesyHraca vlastne = k;
  // The assignment replaces all three places of the binding, so the weapon is now on Esc alone.
  vlastne[AkciaHraca::zbran] = {vk::esc, 0, 0};
  // Pause gives up Esc, its key by default, so that Esc stands under one action and the pause can
  // be checked on its new key.
  vlastne[AkciaHraca::pauza] = {'P', 0, 0};
  EXPECT_TRUE(ucinokKlavesy(vlastne, vk::esc, M::ziadny).herna);
  EXPECT_EQ(ucinokKlavesy(vlastne, 'P', M::ziadny).prikaz, AkciaHraca::pauza);
}

// Checks the shown texts, then walks the menu's own table looking for clashes, so a shortcut added
// there is covered without a new case here.
TEST(SkratkyMenu, a_shortcut_is_shown_by_its_keys_name_and_modifier_and_no_key_is_twice) {
  EXPECT_EQ(textSkratky(skratkyMenu[0]), "F5");
  // The text is made from the key and the modifier; the item and its value do not appear in it.
  EXPECT_EQ(textSkratky({PolozkaMenu::obtiaznost, 2, '2', Modifikator::alt}), "Alt+2");
  EXPECT_EQ(textSkratky({PolozkaMenu::koniec, 0, 'X', Modifikator::ctrl}), "Ctrl+X");
  const TklavesyHraca k = TklavesyHraca::predvolene();
  for (const SkratkaMenu& s : skratkyMenu) {
    // Looks each shortcut up by its own key and modifier. If two different items shared both, one
    // lookup could not answer for the two, and one of them would fail here.
    EXPECT_EQ(skratkaKlavesy(s.kod, s.modifikator)->polozka, s.polozka) << textSkratky(s);
    // The player's bindings hold bare key codes without a modifier, so only a shortcut without one
    // is held against them.
    if (s.modifikator == Modifikator::ziadny) {
      EXPECT_FALSE(k.akciaKlavesy(s.kod)) << textSkratky(s) << " is a player's key too";
    }
  }
}

}  // namespace
