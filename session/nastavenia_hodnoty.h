#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/klavesy_hraca.h"

// What the player sets and the game remembers between starts, with the defaults a first start
// uses. No Qt here: reading a value checks its text, so a wrong one falls back to the default.
struct TnastaveniaHry {
  int32_t obtiaznost = 2;          // hra/obtiaznost: 1 easy, 2 normal, 3 hard
  bool prekazkySkryvaju = false;   // hra/prekazkySkryvaju: rocks hide the fish the diver cannot see
  bool ukazFPS = false;            // obrazovka/ukazFPS
  int32_t mierka = 0;              // obrazovka/mierka: 0 chosen by the screen, else 1..8
  bool celaObrazovka = false;      // obrazovka/celaObrazovka
  bool oznamy = true;              // obrazovka/oznamy: notices drawn over the frame
  bool pauzaKedNeaktivne = true;   // obrazovka/pauzaKedNeaktivne
  std::string jazyk = "sk";        // jazyk: sk, en, or system (the desktop's language)
  std::optional<int32_t> polohaX;  // okno/x, okno/y: the window's last place (both or neither)
  std::optional<int32_t> polohaY;
  bool zvuk = true;                // zvuk/zapnuty
  int32_t hlasitost = 100;         // zvuk/hlasitost: percent, 0..100 (the menu's nearest step)
  bool okolie = false;             // zvuk/okolie: the quiet sea under water
  bool online = false;             // online/zapnute: games are sent to the world's table
  std::string adresa = "http://127.0.0.1:8077/";  // online/adresa: the score server
  bool ponuknute = false;          // online/ponuknute: the name dialog has offered it once
  TklavesyHraca klavesy = TklavesyHraca::predvolene();  // klavesy/<action>: "K Up Num8"
  bool navodUkazany = false;       // navod/ukazany: how to play was shown at a first game
};

// The keys, as written in the settings file.
namespace kluce {
inline constexpr const char* obtiaznost = "hra/obtiaznost";
inline constexpr const char* prekazkySkryvaju = "hra/prekazkySkryvaju";
inline constexpr const char* ukazFPS = "obrazovka/ukazFPS";
inline constexpr const char* mierka = "obrazovka/mierka";
inline constexpr const char* celaObrazovka = "obrazovka/celaObrazovka";
inline constexpr const char* oznamy = "obrazovka/oznamy";
inline constexpr const char* pauzaKedNeaktivne = "obrazovka/pauzaKedNeaktivne";
inline constexpr const char* jazyk = "jazyk";
inline constexpr const char* polohaX = "okno/x";
inline constexpr const char* polohaY = "okno/y";
inline constexpr const char* zvuk = "zvuk/zapnuty";
inline constexpr const char* hlasitost = "zvuk/hlasitost";
inline constexpr const char* okolie = "zvuk/okolie";
inline constexpr const char* online = "online/zapnute";
inline constexpr const char* adresa = "online/adresa";
inline constexpr const char* ponuknute = "online/ponuknute";
inline constexpr const char* navodUkazany = "navod/ukazany";
// The player's keys are klucAkcie(action): klavesy/hore ... klavesy/novaHra.
}  // namespace kluce

// The values' ranges.
inline constexpr int32_t najlahsiaObtiaznost = 1;
inline constexpr int32_t najtazsiaObtiaznost = 3;
inline constexpr int32_t najvacsiaHlasitost = 100;
inline constexpr int32_t najvacsiaMierkaNastavenia = 8;
// The volume's steps as the menu offers them; a value read between them lands on the nearest.
inline constexpr std::array<int32_t, 4> stupneHlasitosti = {25, 50, 75, 100};
int32_t najblizsiStupenHlasitosti(int32_t percent);
// A settings file is read whole only up to this size; the game's own keys take a few hundred
// bytes.
inline constexpr int64_t najvacsiSuborNastaveni = 1 << 20;

// A value's text as the settings file holds it: "true"/"false", a decimal number.
std::optional<bool> citajPravdu(std::string_view text);
std::optional<int32_t> citajCislo(std::string_view text, int32_t od, int32_t po);
// A score server's address: http:// or https://, a host, no spaces or control characters.
std::optional<std::string> citajAdresu(std::string_view text);
// The same as typed by a player: spaces around it, a query and a fragment dropped, and ending in
// '/', as the paths of the API are taken from it.
std::optional<std::string> adresaServera(std::string_view text);

// Builds the settings from the file's texts: hodnota(key) gives a key's text or nothing when
// the key is absent. Every value that is present but wrong is left at its default, and a line
// naming the key and the value goes to hlasenia.
TnastaveniaHry citajNastavenia(
    const std::function<std::optional<std::string>(const char*)>& hodnota,
    std::vector<std::string>& hlasenia);

// A settings file's text, line by line: [section], key=value, ; or # comments and blank lines
// are kept as they are; any other line (one with a NUL byte too) is dropped, and so are the
// lines under a damaged [section, which would otherwise land in the section before it. So one
// damaged line costs that line, never the whole file.
struct RiadkyNastaveni {
  std::string dobre;   // the lines kept, each ending in a line break
  int zlych = 0;       // lines dropped
  std::string chyba;   // the first of them, with its number; empty when none was dropped
};
RiadkyNastaveni precitajRiadky(std::string_view obsah);
