#pragma once

#include <QIcon>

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
}  // namespace ikonyMenu
