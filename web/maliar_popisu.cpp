/*
 * Turns a frame description into calls on the painter: std::visit picks the Maliar overload for
 * each element in list order, so later shapes cover earlier ones. Pictures are found by number and
 * colours repacked on the way, while texts only queue up in platno.
 */
#include "web/maliar_popisu.h"

#include <variant>

namespace {

// Moves red from the high byte to the low one, where the buffer keeps it: 0xFF8000 becomes
// 0xFF0080FF.
uint32_t farba(popis::Farba f) {
  return rgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

// Holds only references, so it must not outlive the namaluj call that makes it.
struct Maliar {
  const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky;
  Tmalovanie& platno;

  // A picture number outside the catalogue draws nothing.
  const ObrazokStranky* obrazok(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(obrazky.size()) ? &obrazky[static_cast<size_t>(i)]
                                                                : nullptr;
  }

  void operator()(const popis::Obrazok& o) const {
    if (const ObrazokStranky* p = obrazok(o.obrazok)) platno.obrazok(*p, o.x, o.y, o.kluc);
  }
  void operator()(const popis::ObrazokPriehladny& o) const {
    if (const ObrazokStranky* p = obrazok(o.obrazok)) {
      platno.obrazokPriehladne(*p, o.l, o.t, o.r, o.b, o.alfa, o.kluc);
    }
  }
  void operator()(const popis::Obdlznik& o) const {
    platno.obdlznik(o.l, o.t, o.r, o.b, farba(o.obrys), o.vyplnit, farba(o.vypln));
  }
  void operator()(const popis::Ciara& c) const { platno.vodorovnaCiara(c.x1, c.x2, c.y, farba(c.farba)); }
  void operator()(const popis::Elipsa& e) const { platno.elipsa(e.l, e.t, e.r, e.b, farba(e.farba)); }
  void operator()(const popis::Text& t) const {
    // The braces fill TextSnimky by position, so this order must follow that struct's fields.
    platno.text({t.pismo, t.vyska, farba(t.farba), t.vyplnit, farba(t.vypln), t.x, t.y,
                 t.zarovnanie == popis::Zarovnanie::naStred, t.text});
  }
};

}  // namespace

void namaluj(const TpopisSnimky& snimka,
             const std::array<ObrazokStranky, katalogObrazkov.size()>& obrazky, Tmalovanie& platno) {
  platno.zacni();
  const Maliar maliar{obrazky, platno};
  for (const popis::Prvok& prvok : snimka.prvky) std::visit(maliar, prvok);
}
