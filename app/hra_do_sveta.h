#pragma once

#include <QString>

class QCheckBox;
class QInputDialog;

// The name dialog's offer to switch world scores on (what it gives is session/koniec_hry's).
namespace hraDoSveta {

// Puts the offer to send games to the server at adresa into the name dialog, above its buttons,
// reached by Tab from the name. The dialog owns the checkbox.
QCheckBox* ponukni(QInputDialog& otazka, const QString& adresa);

}  // namespace hraDoSveta
