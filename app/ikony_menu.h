#pragma once

#include <QIcon>

class QMenu;

// The small pictures left of the menu captions, drawn rather than loaded so the menu needs no
// files.
namespace ikonyMenu {
QIcon nova();      // black right-pointing triangle, 16 x 16
QIcon pauza();     // two black upright bars, 16 x 16
QIcon koniec();    // green fish crossed out in a red ring, 16 x 16
QIcon lahka();     // small red fish, 11 x 9
QIcon normalna();  // green fish, 12 x 12
QIcon tazka();     // green fish with a red eye and white teeth, 12 x 12
QIcon oHre();      // the diver, 40 x 20

// Lets a menu show its pictures up to sirka pixels wide at their own shape, where a menu would
// squeeze every picture into a small square.
void ponechajTvar(QMenu* menu, int sirka);

// The game's own icon (app/install/nauvik.svg) at the sizes a desktop asks for.
QIcon hry();
}  // namespace ikonyMenu
