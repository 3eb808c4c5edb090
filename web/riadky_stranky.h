#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "replay/zaznam.h"
#include "session/dokaz.h"
#include "session/tabulka_skore.h"
#include "web/malovanie.h"

// The texts the game module hands the page, one row a line, fields separated by tabs. Each
// row's fields are listed once, here: the module writes them in this order, and the page reads
// them by the names the build writes into rozhranie.js. The last field may hold tabs.
template <typename T>
struct PoleRiadku {
  const char* meno;
  bool cislo;  // the page reads it as a number
  std::string (*hodnota)(const T&);
};

template <typename T, size_t N>
void pridajRiadok(std::string& kam, const std::array<PoleRiadku<T>, N>& polia, const T& z) {
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) kam += '\t';
    kam += polia[i].hodnota(z);
  }
  kam += '\n';
}

// A text of the frame (nauvik_texty).
inline constexpr std::array<PoleRiadku<TextSnimky>, 8> poliaTextu = {{
    {"pismo", false, [](const TextSnimky& t) { return t.pismo; }},
    {"vyska", true, [](const TextSnimky& t) { return std::to_string(t.vyska); }},
    {"farba", true, [](const TextSnimky& t) { return std::to_string(t.farba & 0xFFFFFF); }},
    // -1: no fill behind the letters
    {"vypln", true,
     [](const TextSnimky& t) {
       return t.vypln ? std::to_string(t.farbaVyplne & 0xFFFFFF) : std::string("-1");
     }},
    {"x", true, [](const TextSnimky& t) { return std::to_string(t.x); }},
    {"y", true, [](const TextSnimky& t) { return std::to_string(t.y); }},
    {"naStred", true, [](const TextSnimky& t) { return std::string(t.naStred ? "1" : "0"); }},
    {"text", false, [](const TextSnimky& t) { return t.text; }},
}};

// An entry of the high-score table (nauvik_skoreZapisy), best first.
inline constexpr std::array<PoleRiadku<ZapisSkore>, 6> poliaSkore = {{
    {"skore", true, [](const ZapisSkore& z) { return std::to_string(z.skore); }},
    {"level", true, [](const ZapisSkore& z) { return std::to_string(z.level); }},
    {"obtiaznost", true, [](const ZapisSkore& z) { return std::to_string(z.obtiaznost); }},
    {"datum", false, [](const ZapisSkore& z) { return z.datum; }},
    {"zaznam", false, [](const ZapisSkore& z) { return z.zaznam; }},  // empty: none
    {"meno", false, [](const ZapisSkore& z) { return z.meno; }},
}};

// What a proof found (nauvik_dokaz), in the worker.
inline constexpr std::array<PoleRiadku<VerdiktDokazu>, 3> poliaDokazu = {{
    {"druh", false, [](const VerdiktDokazu& v) { return std::string(menoVerdiktu(v.druh)); }},
    {"cislo", true, [](const VerdiktDokazu& v) { return std::to_string(v.cislo); }},
    {"sprava", false, [](const VerdiktDokazu& v) { return v.sprava; }},
}};

// A kept replay in the page's list (nauvik_zaznamy): its name, when it was saved (from the
// name), and where its game ended.
struct ZaznamVZozname {
  std::string meno;  // hra-YYYYMMDD-HHMMSS-mmm-NN
  Tzaznam zaznam;
};

inline constexpr std::array<PoleRiadku<ZaznamVZozname>, 7> poliaZaznamu = {{
    {"meno", false, [](const ZaznamVZozname& z) { return z.meno; }},
    {"ulozeny", false,
     [](const ZaznamVZozname& z) {
       const std::string& m = z.meno;
       return m.substr(4, 4) + "-" + m.substr(8, 2) + "-" + m.substr(10, 2) + " " +
              m.substr(13, 2) + ":" + m.substr(15, 2) + ":" + m.substr(17, 2);
     }},
    {"tiky", true, [](const ZaznamVZozname& z) { return std::to_string(z.zaznam.koniec.tik); }},
    {"level", true, [](const ZaznamVZozname& z) { return std::to_string(z.zaznam.koniec.level); }},
    {"skore", true, [](const ZaznamVZozname& z) { return std::to_string(z.zaznam.koniec.skore); }},
    {"zivoty", true,
     [](const ZaznamVZozname& z) { return std::to_string(z.zaznam.koniec.zivoty); }},
    // as the file says it: koniecHry, nova or odchod
    {"ako", false,
     [](const ZaznamVZozname& z) {
       switch (z.zaznam.ako) {
         case Tzaznam::Koniec::koniecHry:
           return std::string("koniecHry");
         case Tzaznam::Koniec::nova:
           return std::string("nova");
         case Tzaznam::Koniec::odchod:
           break;
       }
       return std::string("odchod");
     }},
}};
