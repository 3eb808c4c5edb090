/*
 * Appends the scene's state and the tick's events to a string as lines of text. The objects are
 * walked twice: the T line carries the number of O lines after it, so they are counted before they
 * are written. The H line comes last because it names the carried treasure by its place among the
 * O lines, found on the second walk.
 */
#include "replay/vypis.h"

#include <cinttypes>
#include <cstdio>

#include "objects/hrac.h"
#include "objects/poklad.h"
#include "objects/ryba1.h"
#include "objects/ryba2.h"
#include "objects/ryba3.h"
#include "scene/scena.h"

namespace {

// One call must format to fewer than 160 characters: snprintf returns the full length even when it
// cuts the text, and that length is what gets appended.
void pridajF(std::string& vystup, const char* format, auto... hodnoty) {
  char buf[160];
  const int n = std::snprintf(buf, sizeof buf, format, hodnoty...);
  vystup.append(buf, static_cast<size_t>(n));
}

}  // namespace

void vypisStav(std::string& vystup, int64_t tik, const Tscena& s) {
  Tzoznam zoznam = s.objekty;
  int pocet = 0;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) ++pocet;

  pridajF(vystup, "T %" PRId64 " %d %d %d %d %d %d\n", tik, s.level, s.zivoty, s.skore,
          s.zostavaPokladov, s.hraBezi ? 1 : 0, pocet);

  const Thrac* hrac = s.hrac;
  // Stays -1 when nothing carried is met in the list; otherwise it counts from 0 in O line order.
  int neseny = -1;
  int index = 0;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi(), ++index) {
    const Tobjekt& o = *u->objekt;
    if (hrac != nullptr && u->objekt == static_cast<const Tobjekt*>(hrac->nesenyPoklad)) {
      neseny = index;
    }
    pridajF(vystup, "O %d %.17g %.17g %.17g %.17g %d %d %d %d", u->druh, o.x, o.y, o.vx, o.vy,
            o.smer ? 1 : 0, o.viditelny ? 1 : 0, o.polomer, o.stav);
    // The kind code alone decides the cast, so it must agree with the object's real class.
    if (u->druh == druh::pyrana) {
      pridajF(vystup, " %.17g", static_cast<const Tryba1&>(o).posun);
    } else if (u->druh == druh::malaRyba) {
      pridajF(vystup, " %.17g", static_cast<const Tryba2&>(o).posun);
    } else if (u->druh == druh::velkaRyba) {
      const auto& ryba = static_cast<const Tryba3&>(o);
      pridajF(vystup, " %.17g %d", ryba.posun, ryba.oddych);
    }
    vystup.push_back('\n');
  }

  if (hrac != nullptr) {
    pridajF(vystup, "H %d %d %d %d %d %d %d %d %d\n", hrac->kyslik, hrac->energia, hrac->zbran,
            hrac->neviditelnost, hrac->neviditelny ? 1 : 0, hrac->pocitadloZbrane,
            hrac->akciaDrzana ? 1 : 0, hrac->harpunaLeti ? 1 : 0, neseny);
  }
}

void vypisUdalosti(std::string& vystup, int64_t tik, const Tscena& s) {
  for (const Udalost& u : s.udalosti()) {
    const std::string_view meno = menoUdalosti(u.druh);
    // A string_view need not end in NUL, so its length is passed along.
    pridajF(vystup, "E %" PRId64 " %.*s", tik, static_cast<int>(meno.size()), meno.data());
    switch (pocetHodnot(u.druh)) {
      case 2:
        pridajF(vystup, " %d %d", u.hodnota, u.hodnota2);
        break;
      case 1:
        pridajF(vystup, " %d", u.hodnota);
        break;
      default:
        break;
    }
    vystup += '\n';
  }
}
