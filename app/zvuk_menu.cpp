#include "app/zvuk_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <cstdio>
#include <optional>

#include "platform/zvuk.h"

namespace {

std::optional<bool> ano(const QSettings& nastavenia, const char* kluc) {
  if (!nastavenia.contains(kluc)) return std::nullopt;
  const QString text = nastavenia.value(kluc).toString();
  if (text == "true") return true;
  if (text == "false") return false;
  std::fprintf(stderr, "nauvik: settings %s: %s='%s' is not true or false; left as it was\n",
               qPrintable(nastavenia.fileName()), kluc, qPrintable(text));
  return std::nullopt;
}

}  // namespace

TmenuZvuku::TmenuZvuku(QMenu* nastavenia, Tzvuk* zvuk) : QObject(nastavenia), zvuk_(zvuk) {
  nastavenia->addSeparator();
  Zvuk1 = nastavenia->addAction("Zvuk");
  Zvuk1->setShortcut(Qt::Key_M);
  Zvuk1->setCheckable(true);
  Zvuk1->setChecked(zvuk_->zapnuty());
  connect(Zvuk1, &QAction::toggled, this, [this](bool zapnuty) { zvuk_->zapni(zapnuty); });

  Hlasitost1 = nastavenia->addMenu("hlasitost");
  auto* skupina = new QActionGroup(this);
  for (size_t i = 0; i < stupne.size(); ++i) {
    const int percent = stupne[i];
    hlasitosti[i] = Hlasitost1->addAction(QString("%1 %").arg(percent));
    hlasitosti[i]->setCheckable(true);
    skupina->addAction(hlasitosti[i]);
    connect(hlasitosti[i], &QAction::triggered, this, [this, percent] { zvolHlasitost(percent); });
  }
  zvolHlasitost(zvuk_->hlasitost());

  Okolie1 = nastavenia->addAction("More pod vodou");
  Okolie1->setCheckable(true);
  connect(Okolie1, &QAction::toggled, this, [this](bool zapnute) { zvuk_->zapniOkolie(zapnute); });
}

void TmenuZvuku::zvolHlasitost(int percent) {
  // The nearest step, so a hand-edited value still lands on a menu item.
  size_t najblizsi = 0;
  for (size_t i = 1; i < stupne.size(); ++i) {
    if (std::abs(stupne[i] - percent) < std::abs(stupne[najblizsi] - percent)) najblizsi = i;
  }
  hlasitosti[najblizsi]->setChecked(true);
  zvuk_->nastavHlasitost(stupne[najblizsi]);
}

void TmenuZvuku::nacitaj(const QSettings& nastavenia) {
  if (const auto z = ano(nastavenia, "zvuk/zapnuty")) Zvuk1->setChecked(*z);
  if (const auto o = ano(nastavenia, "zvuk/okolie")) Okolie1->setChecked(*o);
  if (nastavenia.contains("zvuk/hlasitost")) {
    bool cislo = false;
    const QString text = nastavenia.value("zvuk/hlasitost").toString();
    const int percent = text.toInt(&cislo);
    if (cislo && percent >= 0 && percent <= 100) {
      zvolHlasitost(percent);
    } else {
      std::fprintf(stderr,
                   "nauvik: settings %s: zvuk/hlasitost='%s' is not a percentage 0 to 100; "
                   "left as it was\n",
                   qPrintable(nastavenia.fileName()), qPrintable(text));
    }
  }
}

void TmenuZvuku::uloz(QSettings& nastavenia) const {
  nastavenia.setValue("zvuk/zapnuty", Zvuk1->isChecked());
  nastavenia.setValue("zvuk/hlasitost", zvuk_->hlasitost());
  nastavenia.setValue("zvuk/okolie", Okolie1->isChecked());
}
