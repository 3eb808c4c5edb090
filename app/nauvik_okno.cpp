// The main window's own settings: whole-number size and fullscreen, notices over the frame,
// pause when the player is away, language; all remembered in the settings file.

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/about.h"
#include "app/ikony_menu.h"
#include "app/nauvik.h"
#include "app/odosielac.h"
#include "app/zvuk_menu.h"
#include "okno/umiestnenie_okna.h"
#include "objects/konstanty.h"
#include "platform/plocha.h"
#include "platform/scena_dx.h"

namespace {

constexpr int pocetMierokMenu = 4;

// Room for a window manager's frame around the client area, used before the window has one to
// measure: generous, so a window placed with it always fits.
constexpr int ramikBok = 8;
constexpr int ramikHore = 40;

}  // namespace

const Tscena* TForm1::scenaHry() const {
  return relacia_ != nullptr ? &relacia_->scena() : nullptr;
}

void TForm1::vytvorMenuOkna(QMenu* nastavenia) {
  nastavenia->addSeparator();
  Velkost1 = nastavenia->addMenu("Velkost");
  mierky_ = new QActionGroup(this);
  mierky_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  // Auto (0) is the largest scale that fits the screen, as at the first start.
  for (int s = 0; s <= pocetMierokMenu; ++s) {
    QAction* a = Velkost1->addAction(s == 0 ? QString("Auto") : QString("%1x").arg(s));
    a->setCheckable(true);
    a->setData(s);
    mierky_->addAction(a);
    connect(a, &QAction::triggered, this, [this, s] {
      mierkaAuto_ = s == 0;
      nastavMierku(s == 0 ? najvacsiaMierka() : s);
      nastavenia_.zapis(kluce::mierka, s);
    });
  }
  connect(Velkost1, &QMenu::aboutToShow, this, [this] { povolMierky(); });
  CelaObrazovka1 = nastavenia->addAction("Na celu obrazovku");
  CelaObrazovka1->setCheckable(true);
  CelaObrazovka1->setShortcuts(skratkyPolozky(PolozkaMenu::celaObrazovka));
  connect(CelaObrazovka1, &QAction::triggered, this, [this] {
    prepniCeluObrazovku();
    nastavenia_.zapis(kluce::celaObrazovka, CelaObrazovka1->isChecked());
  });
  Oznamy1 = nastavenia->addAction("Oznamy na obrazovke");
  Oznamy1->setCheckable(true);
  Oznamy1->setChecked(true);
  connect(Oznamy1, &QAction::triggered, this, [this] {
    ukazOznamy();
    nastavenia_.zapis(kluce::oznamy, Oznamy1->isChecked());
  });
  PauzaNeaktivne1 = nastavenia->addAction("Pauza ked je okno neaktivne");
  PauzaNeaktivne1->setCheckable(true);
  PauzaNeaktivne1->setChecked(true);
  connect(PauzaNeaktivne1, &QAction::triggered, this,
          [this] { nastavenia_.zapis(kluce::pauzaKedNeaktivne, PauzaNeaktivne1->isChecked()); });
  Jazyk1 = nastavenia->addMenu("Jazyk / Language");
  auto* jazyky = new QActionGroup(this);
  Slovensky1 = Jazyk1->addAction("Slovensky");
  English1 = Jazyk1->addAction("English");
  JazykSystemu1 = Jazyk1->addAction("Podla systemu");
  for (QAction* a : {Slovensky1, English1, JazykSystemu1}) {
    a->setCheckable(true);
    jazyky->addAction(a);
  }
  Slovensky1->setChecked(true);
  connect(Slovensky1, &QAction::triggered, this, [this] {
    nastavJazyk("sk");
    nastavenia_.zapis(kluce::jazyk, "sk");
  });
  connect(English1, &QAction::triggered, this, [this] {
    nastavJazyk("en");
    nastavenia_.zapis(kluce::jazyk, "en");
  });
  connect(JazykSystemu1, &QAction::triggered, this, [this] {
    nastavJazyk("system");
    nastavenia_.zapis(kluce::jazyk, "system");
  });
}

void TForm1::obnovNastavenia() {
  // The menu's own settings are remembered as the player changes them.
  connect(lahka1, &QAction::triggered, this, [this] { nastavenia_.zapis(kluce::obtiaznost, 1); });
  connect(normalna1, &QAction::triggered, this,
          [this] { nastavenia_.zapis(kluce::obtiaznost, 2); });
  connect(tazka1, &QAction::triggered, this, [this] { nastavenia_.zapis(kluce::obtiaznost, 3); });
  connect(Hracvidizaprekazky1, &QAction::triggered, this, [this] {
    nastavenia_.zapis(kluce::prekazkySkryvaju, !Hracvidizaprekazky1->isChecked());
  });
  connect(UkazatFPS1, &QAction::triggered, this,
          [this] { nastavenia_.zapis(kluce::ukazFPS, UkazatFPS1->isChecked()); });
  menuZvuku->naZmenu = [this](const char* kluc, const QVariant& hodnota) {
    nastavenia_.zapis(kluc, hodnota);
  };
  // The diver of "O Hre" keeps his 40 x 20 shape.
  if (QAction* pomoc = menuBar()->actions().value(2); pomoc != nullptr && pomoc->menu() != nullptr)
    ikonyMenu::ponechajTvar(pomoc->menu(), 40);
  // Shortcuts keep working while the menu bar is hidden (fullscreen).
  for (QMenu* m : menuBar()->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (!a->shortcuts().isEmpty()) addAction(a);
  // A gamepad holds the keys the diver reads; Start and Back are the menu's Pause and Nova.
  gamepad.naKlavesy = [this](uint32_t bity) { DXInput1.ovladace(bity); };
  gamepad.naPrikaz = [this](AkciaHraca a) {
    if (a == AkciaHraca::pauza) Pause1->trigger();
    if (a == AkciaHraca::novaHra) Nova1->trigger();
  };
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive) pauzaKedPrec();
  });

  nastavenia_.nacitaj();
  const TnastaveniaHry& n = nastavenia_.hodnoty();
  // As if the player had chosen each in the menu.
  QAction* obtiaznosti[] = {lahka1, normalna1, tazka1};
  obtiaznosti[n.obtiaznost - 1]->setChecked(true);
  dajPrikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = n.obtiaznost});
  Hracvidizaprekazky1->setChecked(!n.prekazkySkryvaju);
  Hracvidizaprekazky1Click();
  UkazatFPS1->setChecked(n.ukazFPS);
  UkazatFPS1Click();
  menuZvuku->nastav(n.zvuk, n.hlasitost, n.okolie);
  Oznamy1->setChecked(n.oznamy);
  PauzaNeaktivne1->setChecked(n.pauzaKedNeaktivne);
  adresaSveta_ = QString::fromStdString(n.adresa);
  ponuknuteSvetu_ = n.ponuknute;
  odosielac_->nastav(n.online, adresaSveta_);
  odosielac_->nacitaj();
  odosielac_->skus();  // what waits from an earlier run goes now
  (n.jazyk == "en" ? English1 : n.jazyk == "system" ? JazykSystemu1 : Slovensky1)->setChecked(true);
  nastavJazyk(QString::fromStdString(n.jazyk));
  nastavKlavesy(n.klavesy);
  navodUkazany_ = n.navodUkazany;

  umiestni();
  if (n.celaObrazovka) {
    CelaObrazovka1->setChecked(true);
    prepniCeluObrazovku();
  }
}

// Size and place before the window is first shown: the scale and position the screens allow.
void TForm1::umiestni() {
  const TnastaveniaHry& n = nastavenia_.hodnoty();
  std::vector<Tobdlznik> obrazovky;
  QScreen* prva = QGuiApplication::primaryScreen();
  const auto plocha = [](QScreen* o) {
    const QRect r = o->availableGeometry();
    return Tobdlznik{r.x(), r.y(), r.width(), r.height()};
  };
  if (prva != nullptr) obrazovky.push_back(plocha(prva));
  for (QScreen* o : QGuiApplication::screens())
    if (o != prva) obrazovky.push_back(plocha(o));
  std::optional<std::pair<int, int>> zapamatana;
  if (n.polohaX && n.polohaY) zapamatana = std::make_pair(*n.polohaX, *n.polohaY);
  mierkaAuto_ = n.mierka == 0;
  const TumiestnenieOkna u = umiestniOkno(
      obrazovky, [this](int s) { return velkostOkna(s); }, n.mierka, zapamatana);
  nastavMierku(u.mierka);
  move(u.x, u.y);
  nacitanaPoloha_ = zapamatana ? QPoint(zapamatana->first, zapamatana->second) : QPoint(-1, -1);
}

// The window's outer size at scale s: the playfield, the menu bar and the window manager's
// frame (as measured once the window has one; generous before).
Tobdlznik TForm1::velkostOkna(int s) const {
  const QSize k = DXDraw1->velkostPreMierku(s);
  int sirka = 2 * ramikBok;
  int vyska = ramikHore + ramikBok;
  if (isVisible() && !isFullScreen() && frameGeometry().size() != geometry().size()) {
    sirka = frameGeometry().width() - geometry().width();
    vyska = frameGeometry().height() - geometry().height();
  }
  return Tobdlznik{0, 0, k.width() + sirka, k.height() + menuBar()->sizeHint().height() + vyska};
}

Tobdlznik TForm1::plochaObrazovky() const {
  QScreen* o = isVisible() && screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (o == nullptr) return {0, 0, 640, 480};
  const QRect r = o->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

int TForm1::najvacsiaMierka() const {
  return najvacsiaMierkaOkna(plochaObrazovky(), [this](int s) { return velkostOkna(s); });
}

// A size whose window would not fit on the screen cannot be chosen: its title bar would be off
// the screen.
void TForm1::povolMierky() {
  const int najvacsia = najvacsiaMierka();
  for (QAction* a : mierky_->actions()) a->setEnabled(a->data().toInt() <= najvacsia);
}

void TForm1::nastavMierku(int s) {
  if (isFullScreen()) {
    CelaObrazovka1->setChecked(false);
    prepniCeluObrazovku();
  }
  if (isMaximized()) showNormal();
  resize(DXDraw1->velkostPreMierku(s) + QSize(0, menuBar()->sizeHint().height()));
  if (isVisible()) QTimer::singleShot(0, this, [this] { drzNaObrazovke(); });
}

// A window that grew past the edge of its screen is moved back onto it.
void TForm1::drzNaObrazovke() {
  if (isFullScreen() || isMaximized() || screen() == nullptr) return;
  const QRect plocha = screen()->availableGeometry();
  QRect r = frameGeometry();
  if (plocha.contains(r)) return;
  if (r.right() > plocha.right()) r.moveRight(plocha.right());
  if (r.bottom() > plocha.bottom()) r.moveBottom(plocha.bottom());
  if (r.left() < plocha.left()) r.moveLeft(plocha.left());
  if (r.top() < plocha.top()) r.moveTop(plocha.top());
  move(r.topLeft());
}

void TForm1::prepniCeluObrazovku() {
  if (CelaObrazovka1->isChecked()) {
    // The whole screen for the playfield; the shortcuts stay with the window.
    menuBar()->hide();
    showFullScreen();
  } else {
    menuBar()->show();
    showNormal();
  }
}

void TForm1::resizeEvent(QResizeEvent* udalost) {
  QMainWindow::resizeEvent(udalost);
  // The size menu shows the scale the playfield has now, whatever made it so.
  const int s = mierkaAuto_ ? 0 : DXDraw1->mierka();
  for (QAction* a : mierky_->actions()) a->setChecked(!isFullScreen() && a->data().toInt() == s);
  povolMierky();
}

void TForm1::ukazOznamy() {
  // A paused frame is drawn again at once, with its notices or without.
  if (relacia_ != nullptr && Pause1->isChecked()) nakresli();
}

// The player has gone elsewhere: a running game pauses as Esc pauses it. The demonstration runs
// on, and so does a game behind the game's own windows (the application stays active then).
void TForm1::pauzaKedPrec() {
  if (!PauzaNeaktivne1->isChecked() || relacia_ == nullptr || !relacia_->scena().hraBezi) return;
  if (!Pause1->isChecked()) Pause1->trigger();
}

void TForm1::changeEvent(QEvent* udalost) {
  QMainWindow::changeEvent(udalost);
  if (udalost->type() == QEvent::WindowStateChange && isMinimized()) pauzaKedPrec();
  if (udalost->type() == QEvent::LanguageChange) prelozTexty();
}

void TForm1::closeEvent(QCloseEvent* udalost) {
  // The place of a normal window is remembered when it moved.
  if (!isFullScreen() && !isMaximized() && !isMinimized() && pos() != nacitanaPoloha_)
    nastavenia_.zapisPolohu(pos().x(), pos().y());
  QMainWindow::closeEvent(udalost);
}

void TForm1::nastavJazyk(const QString& volba) {
  // The game speaks Slovak and English: a desktop in any other language gets English.
  const QString jazyk =
      volba != "system" ? volba : QLocale::system().language() == QLocale::Slovak ? "sk" : "en";
  QCoreApplication::removeTranslator(&preklad_);
  if (jazyk == "en" && preklad_.load(":/i18n/nauvik_en.qm"))
    QCoreApplication::installTranslator(&preklad_);
  prelozTexty();
}

void TForm1::prelozTexty() {
  const QList<QAction*> hlavne = menuBar()->actions();
  const char* const menu[] = {QT_TR_NOOP("Hra"), QT_TR_NOOP("Nastavenia"), QT_TR_NOOP("pomoc")};
  for (int i = 0; i < hlavne.size() && i < 3; ++i) hlavne[i]->setText(tr(menu[i]));
  Nova1->setText(tr("Nova"));
  Prehrat1->setText(tr("Prehrat poslednu hru"));
  Najlepsieskore1->setText(tr("Najlepsie skore"));
  Zaznamyhier1->setText(tr("Zaznamy hier..."));
  Pause1->setText(tr("Pause"));
  Koniec1->setText(tr("Koniec"));
  Hracvidizaprekazky1->setText(tr("Hrac vidi za prekazky"));
  if (auto* m = qobject_cast<QMenu*>(lahka1->associatedObjects().value(0)))
    m->menuAction()->setText(tr("obtiaznost"));
  lahka1->setText(tr("lahka"));
  normalna1->setText(tr("normalna"));
  tazka1->setText(tr("tazka"));
  const std::pair<QAction*, QString> popisy[] = {
      {lahka1, tr("Pyrane a velke ryby prenasleduju pomaly: na zoznamenie sa s morom.")},
      {normalna1, tr("Pyrane a velke ryby prenasleduju o petinu rychlejsie ako na lahkej.")},
      {tazka1, tr("Pyrane a velke ryby prenasleduju o 60 % rychlejsie ako na lahkej.")}};
  for (const auto& [a, popis] : popisy) {
    a->setStatusTip(popis);
    a->setToolTip(popis);
  }
  UkazatFPS1->setText(tr("Ukazat FPS"));
  SvetoveSkore1->setText(tr("Svetove skore..."));
  Velkost1->menuAction()->setText(tr("Velkost"));
  CelaObrazovka1->setText(tr("Na celu obrazovku"));
  Oznamy1->setText(tr("Oznamy na obrazovke"));
  PauzaNeaktivne1->setText(tr("Pauza ked je okno neaktivne"));
  Oprograme1->setText(tr("O Hre"));
  Klavesy1->setText(tr("Klavesy..."));
  AkoHrat1->setText(tr("Ako hrat"));
  if (AboutBox != nullptr) AboutBox->nastavRiadkyKlaves(riadkyKlaves());
  JazykSystemu1->setText(tr("Podla systemu"));
  for (QAction* a : mierky_->actions())
    if (a->data().toInt() == 0) a->setText(tr("Auto"));
  menuZvuku->prelozTexty();
  if (relacia_ != nullptr) {
    prelozOznamy();
  }
  ukazOznamy();
}

void TForm1::prelozOznamy() {
  relacia_->oznamy().texty = {tr("LEVEL").toStdString(),      tr("STRATA ZIVOTA").toStdString(),
                              tr("KONIEC HRY").toStdString(), tr("SKORE").toStdString(),
                              tr("PAUZA").toStdString(),      tr("ZAZNAM").toStdString()};
  // The status display in the player's language; in Slovak exactly the game's own words.
  const auto t = [](const char* text) { return tr(text).toStdString(); };
  scenaDX_->textyStavu = {
      t(QT_TR_NOOP("ENERGY:")),  t(QT_TR_NOOP("KYSLIK:")),       t(QT_TR_NOOP("ZIVOTY:")),
      t(QT_TR_NOOP("ZBRAN:")),   t(QT_TR_NOOP("RUKA")),          t(QT_TR_NOOP("NEVIDITELNOST")),
      t(QT_TR_NOOP("HARPUNA")),  t(QT_TR_NOOP("LEVEL: ")),       t(QT_TR_NOOP("SKORE"))};
}
