#pragma once

#include <QString>
#include <string>

#include "session/fronta_odoslania.h"
#include "session/relacia.h"

class QCheckBox;
class QInputDialog;

// What a finished game gives the world's table: the offer to switch it on, made in the name
// dialog, and the game's entry for the queue of Todosielac.
namespace hraDoSveta {

// Puts the offer to send games to the server at adresa into the name dialog, above its buttons,
// reached by Tab from the name. The dialog owns the checkbox.
QCheckBox* ponukni(QInputDialog& otazka, const QString& adresa);

// The queue's entry of a game given the name meno (as typed) on datum.
PolozkaOdoslania polozka(const Trelacia::KoniecHry& koniec, const std::string& meno,
                         const std::string& datum);

}  // namespace hraDoSveta
