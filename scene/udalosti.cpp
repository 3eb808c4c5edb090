/*
 * Two lookups over the kinds of event, one giving a kind's name and the other how many of its two
 * values mean something. Both depend on the argument alone and keep no state, but they treat a
 * kind they do not list differently.
 */
#include "scene/udalosti.h"

std::string_view menoUdalosti(Udalost::Druh druh) {
  switch (druh) {
    case Udalost::Druh::novaHra:
      return "novaHra";
    case Udalost::Druh::zdvihnutiePokladu:
      return "zdvihnutiePokladu";
    case Udalost::Druh::pusteniePokladu:
      return "pusteniePokladu";
    case Udalost::Druh::dorucenie:
      return "dorucenie";
    case Udalost::Druh::hodHarpuny:
      return "hodHarpuny";
    case Udalost::Druh::zasahHarpuny:
      return "zasahHarpuny";
    case Udalost::Druh::uhryznutie:
      return "uhryznutie";
    case Udalost::Druh::zjedenieRyby:
      return "zjedenieRyby";
    case Udalost::Druh::neviditelnostZap:
      return "neviditelnostZap";
    case Udalost::Druh::neviditelnostVyp:
      return "neviditelnostVyp";
    case Udalost::Druh::ponor:
      return "ponor";
    case Udalost::Druh::vynorenie:
      return "vynorenie";
    case Udalost::Druh::dochadzaKyslik:
      return "dochadzaKyslik";
    case Udalost::Druh::strataZivota:
      return "strataZivota";
    case Udalost::Druh::levelHotovy:
      return "levelHotovy";
    case Udalost::Druh::koniecHry:
      return "koniecHry";
  }
  // Without a default label a compiler can warn about an enumerator left out above; only a value
  // outside those listed gets here.
  return "?";
}

int pocetHodnot(Udalost::Druh druh) {
  switch (druh) {
    case Udalost::Druh::koniecHry:
      return 2;
    case Udalost::Druh::zdvihnutiePokladu:
    case Udalost::Druh::pusteniePokladu:
    case Udalost::Druh::dorucenie:
    case Udalost::Druh::zasahHarpuny:
    case Udalost::Druh::dochadzaKyslik:
    case Udalost::Druh::strataZivota:
    case Udalost::Druh::levelHotovy:
      return 1;
    // A kind added to the enum counts as carrying nothing until it is listed above, as hodHarpuny
    // does now.
    default:
      return 0;
  }
}
