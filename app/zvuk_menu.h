#pragma once

#include <QObject>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class Tzvuk;

// The sound's items of the Nastavenia menu, kept in step with the player: "Zvuk" on or off (M),
// the loudness in a few steps, and the quiet sea under water (off unless chosen).
class TmenuZvuku : public QObject {
 public:
  // Adds the items at the end of the menu; the player outlives this object.
  TmenuZvuku(QMenu* nastavenia, Tzvuk* zvuk);

  // Remembered settings: zvuk/zapnuty (true or false), zvuk/hlasitost (percent: 25, 50, 75 or
  // 100), zvuk/okolie (true or false). A value that is not one of these is named on stderr and
  // the default kept.
  void nacitaj(const QSettings& nastavenia);
  void uloz(QSettings& nastavenia) const;

  static constexpr std::array<int, 4> stupne = {25, 50, 75, 100};

  QAction* Zvuk1;
  QMenu* Hlasitost1;
  std::array<QAction*, stupne.size()> hlasitosti;
  QAction* Okolie1;

 private:
  void zvolHlasitost(int percent);

  Tzvuk* zvuk_;
};
