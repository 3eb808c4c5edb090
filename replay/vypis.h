#pragma once

#include <cstdint>
#include <string>

class Tscena;

// Appends the state of every object after tick t, in the replay's line format:
//   T <t> <level> <zivoty> <skore> <zostavaPokladov> <hraBezi> <n>
//   O <druh> <x> <y> <vx> <vy> <smer> <viditelny> <polomer> <stav> [posun [oddych]]   (n lines)
//   H <kyslik> <energia> <zbran> <neviditelnost> <neviditelny> <pocitadloZbrane>
//     <akciaDrzana> <harpunaLeti> <carried>
// Doubles as %.17g. Other tools read this format: keep it exactly.
void vypisStav(std::string& vystup, int64_t tik, const Tscena& s);

// Appends one line "E <t> <name> [values]" for each event of the tick just played.
void vypisUdalosti(std::string& vystup, int64_t tik, const Tscena& s);
