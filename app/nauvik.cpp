#include "app/nauvik.h"

#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/about.h"
#include "app/ikony_menu.h"
#include "objects/konstanty.h"
#include "platform/plocha.h"
#include "platform/priecinok_dat.h"
#include "scene/scena_dx.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : DXDraw1(new Tplocha(this)) {
  setWindowTitle("Nauvik");
  setCentralWidget(DXDraw1);
  // The game widget takes the keyboard focus, so no menu or button ever does.
  DXDraw1->setFocusPolicy(Qt::StrongFocus);
  DXDraw1->setFocus();
  vytvorMenu();
  // The window is exactly as large as the menu and the surface, and stays so.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(311, 265);

  DXTimer1.nastavInterval(15);
  DXTimer1.nastavNaTik([this] { DXTimer1Timer(); });
  DXInput1.pripoj(this);

  FormCreate();
  DXTimer1.povol(true);
}

TForm1::~TForm1() {
  DXTimer1.povol(false);
  if (scena == scena_.get()) scena = nullptr;
}

void TForm1::vytvorMenu() {
  QMenuBar* menu = menuBar();

  QMenu* hra = menu->addMenu("Hra");
  Nova1 = hra->addAction(ikonyMenu::nova(), "Nova");
  Nova1->setShortcut(Qt::Key_F2);
  QFont tucne = Nova1->font();
  tucne.setBold(true);  // the menu's default item
  Nova1->setFont(tucne);
  Pause1 = hra->addAction(ikonyMenu::pauza(), "Pause");
  Pause1->setShortcut(Qt::Key_Escape);
  Pause1->setCheckable(true);
  Koniec1 = hra->addAction(ikonyMenu::koniec(), "Koniec");
  Koniec1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

  QMenu* nastavenia = menu->addMenu("Nastavenia");
  Hracvidizaprekazky1 = nastavenia->addAction("Hrac vidi za prekazky");
  Hracvidizaprekazky1->setShortcut(Qt::Key_F5);
  Hracvidizaprekazky1->setCheckable(true);
  Hracvidizaprekazky1->setChecked(true);
  QMenu* obtiaznostMenu = nastavenia->addMenu("obtiaznost");
  auto* skupina = new QActionGroup(this);
  lahka1 = obtiaznostMenu->addAction(ikonyMenu::lahka(), "lahka");
  lahka1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_1));
  normalna1 = obtiaznostMenu->addAction(ikonyMenu::normalna(), "normalna");
  normalna1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_2));
  tazka1 = obtiaznostMenu->addAction(ikonyMenu::tazka(), "tazka");
  tazka1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_3));
  for (QAction* a : {lahka1, normalna1, tazka1}) {
    a->setCheckable(true);
    skupina->addAction(a);
  }
  normalna1->setChecked(true);
  UkazatFPS1 = nastavenia->addAction("Ukazat FPS");
  UkazatFPS1->setShortcut(Qt::Key_F);
  UkazatFPS1->setCheckable(true);

  QMenu* pomoc = menu->addMenu("pomoc");
  Oprograme1 = pomoc->addAction(ikonyMenu::oHre(), "O Hre");

  connect(Nova1, &QAction::triggered, this, [this] { Nova1Click(); });
  connect(Pause1, &QAction::triggered, this, [this] { Pause1Click(); });
  connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(); });
  connect(Hracvidizaprekazky1, &QAction::triggered, this, [this] { Hracvidizaprekazky1Click(); });
  connect(lahka1, &QAction::triggered, this, [this] { lahka1Click(); });
  connect(normalna1, &QAction::triggered, this, [this] { normalna1Click(); });
  connect(tazka1, &QAction::triggered, this, [this] { tazka1Click(); });
  connect(UkazatFPS1, &QAction::triggered, this, [this] { UkazatFPS1Click(); });
  connect(Oprograme1, &QAction::triggered, this, [this] { Oprograme1Click(); });
}

void TForm1::FormCreate() {
  try {
    scena_ = std::make_unique<TscenaDX>(640, 480, DXDraw1, &DXImageList1, &DXInput1,
                                        najdiPriecinokDat("images"));
  } catch (const std::exception& chyba) {
    // Without its pictures there is no scene: the window opens empty and the timer and the
    // menu leave the scene alone.
    std::fprintf(stderr, "nauvik: %s\n", chyba.what());
    const QString sprava = QString::fromStdString(chyba.what());
    QMetaObject::invokeMethod(
        this, [this, sprava] { QMessageBox::critical(this, "Nauvik", sprava); },
        Qt::QueuedConnection);
    return;
  }
  scena_->casovac = &DXTimer1;
  scena = scena_.get();
  scena->novyLevel(0);
}

void TForm1::DXTimer1Timer() {
  if (scena_ == nullptr) return;
  scena_->krok();
  try {
    scena_->kresli();
  } catch (const std::exception& chyba) {
    // A picture missing from the list ends the frame unshown; said once, not every frame.
    static bool ohlasene = false;
    if (!ohlasene) std::fprintf(stderr, "nauvik: %s\n", chyba.what());
    ohlasene = true;
    DXDraw1->uvolniPlatno();
  }
}

void TForm1::Nova1Click() {
  if (scena_ != nullptr) scena_->novyLevel(1);
}

void TForm1::Pause1Click() {
  DXTimer1.povol(!Pause1->isChecked());
}

void TForm1::Koniec1Click() {
  close();
}

void TForm1::Hracvidizaprekazky1Click() {
  prekazkySkryvaju = !Hracvidizaprekazky1->isChecked();
}

void TForm1::lahka1Click() {
  obtiaznost = 1;
}

void TForm1::normalna1Click() {
  obtiaznost = 2;
}

void TForm1::tazka1Click() {
  obtiaznost = 3;
}

void TForm1::UkazatFPS1Click() {
  if (scena_ != nullptr) scena_->ukazFPS = UkazatFPS1->isChecked();
}

void TForm1::Oprograme1Click() {
  // One window: shown when hidden, brought to the front when already open.
  if (AboutBox == nullptr) return;
  AboutBox->show();
  AboutBox->raise();
  AboutBox->activateWindow();
}
