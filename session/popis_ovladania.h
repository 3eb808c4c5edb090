#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/klavesy_hraca.h"
#include "session/skratky_menu.h"

// The help texts' lines about the controls, for both front ends' About: the keys in use, the
// menu's shortcuts and the controller's buttons. Texts are Slovak, for each front end to show in
// its language: the desktop through Qt's translations (by kontext), the page through its own.
struct KusPomoci {
  const char* kontext = nullptr;  // the translation's context; none: a name shown as it is
  std::string text;
  std::optional<int> cislo;  // takes %1
};

// " <popis> : <first><spojka><second>...", e.g. " menienie zbrani : B alebo X".
struct RiadokPomoci {
  KusPomoci popis;
  std::vector<KusPomoci> ovladace;
  KusPomoci spojka;
};

// An action of the player's as the Klavesy window and the help text name it.
KusPomoci popisAkcie(AkciaHraca akcia);
// A key by the name a player knows it by ("Sipka hore", "Medzernik", "Num 8", "F2").
KusPomoci menoKlavesyPomoci(uint8_t kod);

// The keys in use: an action a line, its keys in their order.
std::vector<RiadokPomoci> riadkyKlaves(const TklavesyHraca& klavesy);
// The menu's shortcuts: an item a line (a difficulty each), named as the menu names it, with
// the item's first shortcut.
struct RiadokSkratky {
  SkratkaMenu prva;
  RiadokPomoci riadok;
};
std::vector<RiadokSkratky> riadkySkratiek();
// The controller's buttons by what they do (the left stick with the d-pad).
std::vector<RiadokPomoci> riadkyOvladaca();
