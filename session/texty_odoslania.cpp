#include "session/texty_odoslania.h"

// Marks the texts for Qt's lupdate, which reads this file for the desktop's translations; here
// it is only the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

TextStavu textStavu(const PolozkaOdoslania& p, bool zapnute) {
  using Stav = PolozkaOdoslania::Stav;
  switch (p.stav) {
    case Stav::caka:
      break;
    case Stav::odosiela:
      if (zapnute) return {QT_TRANSLATE_NOOP("TkartaSveta", "odosiela sa"), {}};
      break;
    case Stav::overuje:
      return {QT_TRANSLATE_NOOP("TkartaSveta", "overuje sa"), {}};
    case Stav::overene:
      return {QT_TRANSLATE_NOOP("TkartaSveta", "overene"), {}};
    case Stav::odmietnute:
      return {QT_TRANSLATE_NOOP("TkartaSveta", "odmietnute: %1"), p.dovod};
  }
  return {QT_TRANSLATE_NOOP("TkartaSveta", "caka na odoslanie"), {}};
}
