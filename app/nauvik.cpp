#include "app/nauvik.h"

#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QTimer>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/about.h"
#include "app/ikony_menu.h"
#include "app/okno_skore.h"
#include "app/subor_skore.h"
#include "app/zaznamy_hier.h"
#include "app/zvuk_menu.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "platform/plocha.h"
#include "platform/priecinok_dat.h"
#include "platform/scena_dx.h"
#include "replay/vstup_tiku.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : DXDraw1(new Tplocha(this)) {
  setWindowTitle("Nauvik");
  setCentralWidget(DXDraw1);
  // The game widget takes the keyboard focus, so no menu or button ever does.
  DXDraw1->setFocusPolicy(Qt::StrongFocus);
  DXDraw1->setFocus();
  vytvorMenu();

  DXTimer1.nastavInterval(15);
  DXTimer1.nastavNaTik([this] { DXTimer1Timer(); });
  DXInput1.pripoj(this);

  oknoSkore_ = new ToknoSkore(this);
  oknoSkore_->naPrehratie = [this](const QString& subor) { prehrajZaznam(subor); };
  suborSkore::Nacitanie skore = suborSkore::nacitaj();
  tabulkaSkore_ = std::move(skore.tabulka);
  if (!skore.sprava.isEmpty()) {
    std::fprintf(stderr, "nauvik: the score table was damaged: %s\n", qPrintable(skore.sprava));
  }

  FormCreate();
  obnovNastavenia();
  DXTimer1.povol(true);
}

TForm1::~TForm1() {
  DXTimer1.povol(false);
  if (scena_ != nullptr) ulozZaznam(nahravac_.ukonci(*scena_));
}

void TForm1::vytvorMenu() {
  QMenuBar* menu = menuBar();

  QMenu* hra = menu->addMenu("Hra");
  Nova1 = hra->addAction(ikonyMenu::nova(), "Nova");
  Nova1->setShortcut(Qt::Key_F2);
  QFont tucne = Nova1->font();
  tucne.setBold(true);  // the menu's default item
  Nova1->setFont(tucne);
  Prehrat1 = hra->addAction("Prehrat poslednu hru");
  Najlepsieskore1 = hra->addAction("Najlepsie skore");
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
  vytvorMenuOkna(nastavenia);
  menuZvuku = new TmenuZvuku(nastavenia, &zvuk);

  QMenu* pomoc = menu->addMenu("pomoc");
  Oprograme1 = pomoc->addAction(ikonyMenu::oHre(), "O Hre");

  connect(Nova1, &QAction::triggered, this, [this] { Nova1Click(); });
  connect(Prehrat1, &QAction::triggered, this, [this] { Prehrat1Click(); });
  connect(Najlepsieskore1, &QAction::triggered, this, [this] { Najlepsieskore1Click(); });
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
  scena_->nadSnimkou = [this](TpopisSnimky& snimka) {
    // Nastavenia > Oznamy na obrazovke off: every frame exactly the classic one.
    if (Oznamy1->isChecked()) oznamy_.pridajDo(snimka, Pause1->isChecked());
  };
  oznamy_.texty = {tr("LEVEL").toStdString(), tr("STRATA ZIVOTA").toStdString(),
                   tr("KONIEC HRY").toStdString(), tr("SKORE").toStdString(),
                   tr("PAUZA").toStdString()};
  scena_->novyLevel(0);
}

TvstupTiku TForm1::vstupTiku() {
  TvstupTiku vstup;
  if (prehravanie_) {
    // The recording moves the diver; the menu's commands wait for the replay to end.
    vstup = prehravanie_->citac.dalsi();
    return vstup;
  }
  Tklavesnica& klavesnica = DXInput1.klavesnica();
  klavesnica.poll();
  vstup.klavesy = klavesnica.klavesyTiku();
  vstup.prikazy.swap(frontaPrikazov_);
  return vstup;
}

void TForm1::DXTimer1Timer() {
  if (scena_ == nullptr) return;
  const TvstupTiku vstup = vstupTiku();
  if (!prehravanie_) ulozZaznam(nahravac_.predTikom(*scena_, vstup));
  odohrajTik(*scena_, vstup);
  if (vstup.klavesy != 0) oznamy_.zrusKoniecHry();
  oznamy_.poTiku(scena_->udalosti());
  zvuk.poTiku(scena_->udalosti(), scena_->hraBezi,
              scena_->hrac != nullptr ? scena_->hrac->kyslik : -1);
  if (!prehravanie_) {
    std::optional<Tzaznam> hotovy = nahravac_.poTiku(*scena_);
    if (hotovy && hotovy->ako == Tzaznam::Koniec::koniecHry) {
      // Asked after the tick, never inside it, once the game-over panel has been seen a while.
      const Tzaznam zaznam = *hotovy;
      const QString subor = ulozZaznam(std::move(hotovy));
      QTimer::singleShot(2000, this, [this, zaznam, subor] { koniecHry(zaznam, subor); });
    } else {
      ulozZaznam(std::move(hotovy));
    }
  }
  if (prehravanie_ && prehravanie_->citac.tiky() >= prehravanie_->poslednyTik) skonciPrehravanie(true);
  nakresli();
}

void TForm1::nakresli() {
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

QString TForm1::ulozZaznam(std::optional<Tzaznam> zaznam) {
  if (!zaznam) return {};
  QString chyba;
  const QString subor = zaznamyHier::uloz(*zaznam, chyba);
  if (subor.isEmpty() && !chybaUkladaniaOhlasena_) {
    std::fprintf(stderr, "nauvik: replays cannot be saved: %s\n", qPrintable(chyba));
    chybaUkladaniaOhlasena_ = true;
  }
  return subor;
}

void TForm1::koniecHry(const Tzaznam& zaznam, const QString& subor) {
  if (!tabulkaSkore_.vojde(zaznam.koniec.skore)) return;
  ZapisSkore zapis;
  zapis.skore = zaznam.koniec.skore;
  zapis.level = zaznam.koniec.level;
  zapis.obtiaznost = obtiaznost;
  zapis.datum = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
  // The entry keeps a replay of its own, out of reach of the newest-50 rule.
  const QString kopia = suborSkore::priecinokZaznamov() + "/" + QFileInfo(subor).fileName();
  if (!subor.isEmpty() && QDir().mkpath(suborSkore::priecinokZaznamov()) &&
      QFile::copy(subor, kopia)) {
    zapis.zaznam = QFileInfo(kopia).fileName().toStdString();
  }

  // The last name used is offered; Esc keeps the entry unnamed.
  std::string posledne;
  std::string najnovsie;
  for (const ZapisSkore& z : tabulkaSkore_.zapisy()) {
    if (!z.meno.empty() && z.datum > najnovsie) {
      najnovsie = z.datum;
      posledne = z.meno;
    }
  }
  bool ok = false;
  const QString meno = QInputDialog::getText(
      this, tr("Koniec hry"),
      tr("KONIEC HRY: %1 bodov, level %2.\nMeno do tabulky:").arg(zapis.skore).arg(zapis.level),
      QLineEdit::Normal, QString::fromStdString(posledne), &ok);
  if (ok) zapis.meno = meno.trimmed().toStdString();

  QString chyba;
  int miesto = suborSkore::pridaj(zapis, tabulkaSkore_, chyba);
  if (!chyba.isEmpty()) {
    if (!chybaSkoreOhlasena_) std::fprintf(stderr, "nauvik: scores cannot be saved: %s\n", qPrintable(chyba));
    chybaSkoreOhlasena_ = true;
    miesto = tabulkaSkore_.pridaj(zapis);  // kept for this run at least
  }
  oknoSkore_->ukaz(tabulkaSkore_, miesto);
}

void TForm1::Najlepsieskore1Click() {
  oknoSkore_->ukaz(tabulkaSkore_, -1);
}

void TForm1::Nova1Click() {
  if (scena_ == nullptr) return;
  if (prehravanie_) skonciPrehravanie(false);
  frontaPrikazov_.push_back({.druh = Prikaz::Druh::nova});
}

void TForm1::Prehrat1Click() {
  prehrajZaznam(zaznamyHier::najnovsi());
}

void TForm1::prehrajZaznam(const QString& subor) {
  if (scena_ == nullptr) return;
  QString chyba = tr("No game has been recorded yet.");
  std::optional<Tzaznam> zaznam;
  if (!subor.isEmpty()) zaznam = zaznamyHier::nacitaj(subor, chyba);
  if (!zaznam) {
    QMessageBox::warning(this, "Nauvik", chyba);
    return;
  }
  if (!prehravanie_) {
    // Watching ends the game being played; its replay is kept as it stands.
    ulozZaznam(nahravac_.ukonci(*scena_));
    prehravanie_.emplace(Prehravanie{TcitacPrikazov(), 0, obtiaznost, prekazkySkryvaju});
  }
  prehravanie_->citac = TcitacPrikazov(zaznam->prikazy);
  prehravanie_->poslednyTik = zaznam->koniec.tik;
  // The rules stand where they stood when the game was recorded.
  scena_->nastavSemienkoGeneratora(zaznam->semienko);
  obtiaznost = zaznam->obtiaznost;
  prekazkySkryvaju = zaznam->skryvaju;
  scena_->skore = zaznam->skore;
  scena_->zivoty = zaznam->zivoty;
  scena_->hracZomrel = zaznam->zomrel;
}

void TForm1::skonciPrehravanie(bool doDemonstracie) {
  obtiaznost = prehravanie_->obtiaznost;
  prekazkySkryvaju = prehravanie_->prekazkySkryvaju;
  prehravanie_.reset();
  // A replay that ends before its game is over still hands the sea back to the demonstration.
  if (doDemonstracie && scena_->hraBezi) {
    frontaPrikazov_.insert(frontaPrikazov_.begin(), {.druh = Prikaz::Druh::level, .hodnota = 0});
  }
}

void TForm1::Pause1Click() {
  DXTimer1.povol(!Pause1->isChecked());
  zvuk.pozastav(Pause1->isChecked());
  // One frame more, the same game with the pause label over it (or without, resuming).
  if (scena_ != nullptr) nakresli();
}

void TForm1::Koniec1Click() {
  close();
}

void TForm1::Hracvidizaprekazky1Click() {
  frontaPrikazov_.push_back(
      {.druh = Prikaz::Druh::skryvaju, .hodnota = Hracvidizaprekazky1->isChecked() ? 0 : 1});
}

void TForm1::lahka1Click() {
  frontaPrikazov_.push_back({.druh = Prikaz::Druh::obtiaznost, .hodnota = 1});
}

void TForm1::normalna1Click() {
  frontaPrikazov_.push_back({.druh = Prikaz::Druh::obtiaznost, .hodnota = 2});
}

void TForm1::tazka1Click() {
  frontaPrikazov_.push_back({.druh = Prikaz::Druh::obtiaznost, .hodnota = 3});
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
