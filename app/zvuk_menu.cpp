/*
 * Builds the sound items of a settings menu and ties them to the sound player. The toggled signals
 * of the two on/off items drive the player however the check changed, while triggered, which
 * setChecked does not emit, reports the new value through naZmenu. So nastav can restore
 * remembered values without reporting them back as changes.
 */
#include "app/zvuk_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "platform/vstup.h"
#include "platform/zvuk.h"
#include "session/nastavenia_hodnoty.h"

TmenuZvuku::TmenuZvuku(QMenu* nastavenia, Tzvuk* zvuk) : QObject(nastavenia), zvuk_(zvuk) {
  nastavenia->addSeparator();
  Zvuk1 = nastavenia->addAction("Zvuk");
  Zvuk1->setShortcuts(skratkyPolozky(PolozkaMenu::zvuk));
  Zvuk1->setCheckable(true);
  // Set before the connections, so taking over the player's state does not call zapni.
  Zvuk1->setChecked(zvuk_->zapnuty());
  connect(Zvuk1, &QAction::toggled, this, [this](bool zapnuty) { zvuk_->zapni(zapnuty); });
  connect(Zvuk1, &QAction::triggered, this, [this](bool zapnuty) {
    if (naZmenu) naZmenu(kluce::zvuk, QVariant(zapnuty));
  });

  Hlasitost1 = nastavenia->addMenu("hlasitost");
  auto* skupina = new QActionGroup(this);
  for (size_t i = 0; i < stupneHlasitosti.size(); ++i) {
    const int percent = stupneHlasitosti[i];
    hlasitosti[i] = Hlasitost1->addAction(QString("%1 %").arg(percent));
    hlasitosti[i]->setCheckable(true);
    // The group is exclusive by default, so checking one step unchecks the one before.
    skupina->addAction(hlasitosti[i]);
    connect(hlasitosti[i], &QAction::triggered, this, [this, percent] {
      zvolHlasitost(percent);
      if (naZmenu) naZmenu(kluce::hlasitost, QVariant(percent));
    });
  }
  zvolHlasitost(zvuk_->hlasitost());

  Okolie1 = nastavenia->addAction("More pod vodou");
  Okolie1->setCheckable(true);
  // Needs all three items to exist, so it comes after the last is made.
  prelozTexty();
  connect(Okolie1, &QAction::toggled, this, [this](bool zapnute) { zvuk_->zapniOkolie(zapnute); });
  connect(Okolie1, &QAction::triggered, this, [this](bool zapnute) {
    if (naZmenu) naZmenu(kluce::okolie, QVariant(zapnute));
  });
}

void TmenuZvuku::zvolHlasitost(int percent) {
  // The nearest step, so a hand-edited value still lands on a menu item.
  const int stupen = najblizsiStupenHlasitosti(percent);
  for (size_t i = 0; i < stupneHlasitosti.size(); ++i)
    if (stupneHlasitosti[i] == stupen) hlasitosti[i]->setChecked(true);
  // The player gets the step, not percent, so menu and sound agree.
  zvuk_->nastavHlasitost(stupen);
}

void TmenuZvuku::nastav(bool zapnuty, int hlasitost, bool okolie) {
  Zvuk1->setChecked(zapnuty);
  zvolHlasitost(hlasitost);
  Okolie1->setChecked(okolie);
}

void TmenuZvuku::prelozTexty() {
  Zvuk1->setText(tr("Zvuk"));
  Hlasitost1->menuAction()->setText(tr("hlasitost"));
  Okolie1->setText(tr("More pod vodou"));
}
