/*
 * Turns the browser's name of a key into a virtual-key code. Names that follow a pattern are
 * worked out from their last characters, the others are looked up in a table, and a name that fits
 * neither gives nothing. Matching is exact and minds case, so "keyA" is unknown.
 */
#include "session/kody_prehliadaca.h"

#include <charconv>
#include <string>

#include "session/virtualne_kody.h"

namespace {

struct KodPrehliadaca {
  const char* code;
  uint8_t kod;
};

// The keys with names of their own; letters, digits, the keypad's digits and F1..F24 follow a
// pattern. Either Shift, Ctrl or Alt is the one code, as the desktop reads them.
constexpr KodPrehliadaca kody[] = {
    {"Backspace", 0x08},
    {"Tab", 0x09},
    {"Enter", vk::enter},
    {"NumpadEnter", vk::enter},
    {"ShiftLeft", 0x10},
    {"ShiftRight", 0x10},
    {"ControlLeft", vk::ctrl},
    {"ControlRight", vk::ctrl},
    {"AltLeft", 0x12},
    {"AltRight", 0x12},
    {"Pause", 0x13},
    {"CapsLock", 0x14},
    {"Escape", vk::esc},
    {"Space", vk::medzera},
    {"PageUp", 0x21},
    {"PageDown", 0x22},
    {"End", 0x23},
    {"Home", 0x24},
    {"ArrowLeft", vk::vlavo},
    {"ArrowUp", vk::hore},
    {"ArrowRight", vk::vpravo},
    {"ArrowDown", vk::dole},
    {"Insert", 0x2D},
    {"Delete", 0x2E},
    {"NumpadMultiply", 0x6A},
    {"NumpadAdd", 0x6B},
    {"NumpadSubtract", 0x6D},
    {"NumpadDecimal", 0x6E},
    {"NumpadDivide", 0x6F},
    {"NumLock", 0x90},
};

// The number after a prefix ("F12" -> 12), if the code is that.
std::optional<int> cisloPo(std::string_view code, std::string_view predpona) {
  // A bare prefix is refused, so "F" alone is no function key.
  if (code.substr(0, predpona.size()) != predpona || code.size() == predpona.size())
    return std::nullopt;
  const std::string_view cislo = code.substr(predpona.size());
  // One spelling per number: "F01" is refused, while "F0" passes here and fails the caller's
  // range.
  if (cislo.size() > 1 && cislo.front() == '0') return std::nullopt;
  int n = 0;
  const auto [kde, chyba] = std::from_chars(cislo.data(), cislo.data() + cislo.size(), n);
  // The number must use up the whole rest: "F1x" stops early, and one too big for int reports an
  // error.
  if (chyba != std::errc() || kde != cislo.data() + cislo.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<uint8_t> kodKlavesyPrehliadaca(std::string_view code) {
  // The virtual-key codes of letters and digits equal their ASCII characters, so "KeyA" gives
  // 0x41.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<uint8_t>(code[3]);
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return static_cast<uint8_t>(code[5]);
  if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '0' && code[6] <= '9')
    return static_cast<uint8_t>(vk::numericka0 + (code[6] - '0'));
  // "F12" gives f1 + 11; "F25" fails the range, goes on to the table and finds nothing.
  if (const auto n = cisloPo(code, "F"); n && *n >= 1 && *n <= 24)
    return static_cast<uint8_t>(vk::f1 + *n - 1);
  for (const KodPrehliadaca& k : kody)
    if (code == k.code) return k.kod;
  return std::nullopt;
}
