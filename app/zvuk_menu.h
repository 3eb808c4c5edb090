#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QVariant>
#include <array>
#include <functional>

#include "session/nastavenia_hodnoty.h"

class QAction;
class QActionGroup;
class QMenu;
class Tzvuk;

// The sound's items of the Nastavenia menu, kept in step with the player: "Zvuk" on or off (M),
// the loudness in a few steps, and the quiet sea under water (off unless chosen).
class TmenuZvuku : public QObject {
  Q_DECLARE_TR_FUNCTIONS(TmenuZvuku)

 public:
  // Adds the items at the end of the menu; the player outlives this object.
  TmenuZvuku(QMenu* nastavenia, Tzvuk* zvuk);

  // The remembered settings, as if chosen in the menu (the loudness at its nearest step).
  void nastav(bool zapnuty, int hlasitost, bool okolie);
  // The items' words in the current language.
  void prelozTexty();
  // Called after the player changed one of them: the settings' key and its new value.
  std::function<void(const char* kluc, const QVariant& hodnota)> naZmenu;

  QAction* Zvuk1;
  QMenu* Hlasitost1;
  std::array<QAction*, stupneHlasitosti.size()> hlasitosti;
  QAction* Okolie1;

 private:
  void zvolHlasitost(int percent);

  Tzvuk* zvuk_;
};
