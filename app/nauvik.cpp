#include "app/nauvik.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/about.h"
#include "app/ako_hrat.h"
#include "app/hra_do_sveta.h"
#include "app/ikony_menu.h"
#include "app/nastavenie_sveta.h"
#include "app/odosielac.h"
#include "app/okno_klaves.h"
#include "app/okno_skore.h"
#include "app/okno_zaznamov.h"
#include "app/subor_skore.h"
#include "app/zaznamy_hier.h"
#include "app/zvuk_menu.h"
#include "objects/hrac.h"
#include "platform/plocha.h"
#include "platform/priecinok_dat.h"
#include "platform/scena_dx.h"
#include "session/koniec_hry.h"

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

  oknoZaznamov_ = new ToknoZaznamov(this);
  oknoZaznamov_->naPrehratie = [this](const QString& subor, const QString& popis) {
    prehrajZaznam(subor, popis);
  };
  odosielac_ = new Todosielac(this);
  oknoSkore_ = new ToknoSkore(odosielac_, this);
  odosielac_->naZmenu = [this] { oknoSkore_->zmenaOdoslanych(); };
  odosielac_->naOdmietnutie = [this](const PolozkaOdoslania& hra) { odmietnutaHra(hra); };
  oknoKlaves = new ToknoKlaves(this);
  oknoKlaves->naUlozenie = [this](const TklavesyHraca& k) {
    nastavKlavesy(k);
    std::vector<std::pair<std::string, QVariant>> zapisy;
    for (int a = 0; a < pocetAkcii; ++a)
      zapisy.emplace_back(klucAkcie(static_cast<AkciaHraca>(a)),
                          QString::fromStdString(textKlavesAkcie(k.akcie[a])));
    nastavenia_.zapis(zapisy);
  };
  akoHrat = new TakoHrat(this);
  connect(akoHrat, &QDialog::finished, this, [this] {
    if (novaPoNavode_) dajPrikaz({.druh = Prikaz::Druh::nova});
    novaPoNavode_ = false;
  });
  oknoSkore_->naPrehratie = [this](const QString& subor, const QString& popis) {
    prehrajZaznam(subor, popis);
  };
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
  if (relacia_ != nullptr) {
    relacia_->ukonci();
    ohlasChybuUkladania();
  }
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
  Zaznamyhier1 = hra->addAction("Zaznamy hier...");
  Pause1 = hra->addAction(ikonyMenu::pauza(), "Pause");
  Pause1->setShortcut(Qt::Key_Escape);
  Pause1->setCheckable(true);
  Koniec1 = hra->addAction(ikonyMenu::koniec(), "Koniec");
  Koniec1->setShortcuts(skratkyPolozky(PolozkaMenu::koniec));

  QMenu* nastavenia = menu->addMenu("Nastavenia");
  Hracvidizaprekazky1 = nastavenia->addAction("Hrac vidi za prekazky");
  Hracvidizaprekazky1->setShortcuts(skratkyPolozky(PolozkaMenu::vidiZaPrekazky));
  Hracvidizaprekazky1->setCheckable(true);
  Hracvidizaprekazky1->setChecked(true);
  QMenu* obtiaznostMenu = nastavenia->addMenu("obtiaznost");
  obtiaznostMenu->setToolTipsVisible(true);  // each difficulty says what it changes
  auto* skupina = new QActionGroup(this);
  lahka1 = obtiaznostMenu->addAction(ikonyMenu::lahka(), "lahka");
  lahka1->setShortcuts(skratkyPolozky(PolozkaMenu::obtiaznost, 1));
  normalna1 = obtiaznostMenu->addAction(ikonyMenu::normalna(), "normalna");
  normalna1->setShortcuts(skratkyPolozky(PolozkaMenu::obtiaznost, 2));
  tazka1 = obtiaznostMenu->addAction(ikonyMenu::tazka(), "tazka");
  tazka1->setShortcuts(skratkyPolozky(PolozkaMenu::obtiaznost, 3));
  for (QAction* a : {lahka1, normalna1, tazka1}) {
    a->setCheckable(true);
    skupina->addAction(a);
  }
  normalna1->setChecked(true);
  UkazatFPS1 = nastavenia->addAction("Ukazat FPS");
  UkazatFPS1->setShortcuts(skratkyPolozky(PolozkaMenu::ukazFPS));
  UkazatFPS1->setCheckable(true);
  vytvorMenuOkna(nastavenia);
  menuZvuku = new TmenuZvuku(nastavenia, &zvuk);
  SvetoveSkore1 = nastavenia->addAction("Svetove skore...");
  nastavenia->addSeparator();
  Klavesy1 = nastavenia->addAction("Klavesy...");

  QMenu* pomoc = menu->addMenu("pomoc");
  Oprograme1 = pomoc->addAction(ikonyMenu::oHre(), "O Hre");
  AkoHrat1 = pomoc->addAction("Ako hrat");

  connect(Nova1, &QAction::triggered, this, [this] { Nova1Click(); });
  connect(Prehrat1, &QAction::triggered, this, [this] { Prehrat1Click(); });
  connect(Najlepsieskore1, &QAction::triggered, this, [this] { Najlepsieskore1Click(); });
  connect(Zaznamyhier1, &QAction::triggered, this, [this] { oknoZaznamov_->ukaz(); });
  connect(Pause1, &QAction::triggered, this, [this] { Pause1Click(); });
  connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(); });
  connect(Hracvidizaprekazky1, &QAction::triggered, this, [this] { Hracvidizaprekazky1Click(); });
  connect(lahka1, &QAction::triggered, this, [this] { lahka1Click(); });
  connect(normalna1, &QAction::triggered, this, [this] { normalna1Click(); });
  connect(tazka1, &QAction::triggered, this, [this] { tazka1Click(); });
  connect(UkazatFPS1, &QAction::triggered, this, [this] { UkazatFPS1Click(); });
  connect(SvetoveSkore1, &QAction::triggered, this, [this] { SvetoveSkore1Click(); });
  connect(Oprograme1, &QAction::triggered, this, [this] { Oprograme1Click(); });
  connect(Klavesy1, &QAction::triggered, this, [this] { otvorKlavesy(); });
  connect(AkoHrat1, &QAction::triggered, this, [this] { ukazNavod(false); });
}

void TForm1::FormCreate() {
  std::unique_ptr<TscenaDX> s;
  try {
    s = std::make_unique<TscenaDX>(640, 480, DXDraw1, &DXImageList1, najdiPriecinokDat("images"));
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
  scenaDX_ = s.get();
  scenaDX_->casovac = &DXTimer1;
  relacia_ = std::make_unique<Trelacia>(std::move(s), &zaznamy_);
  scenaDX_->nadSnimkou = [this](TpopisSnimky& snimka) {
    // Nastavenia > Oznamy na obrazovke off: every frame exactly as the rules draw it.
    if (Oznamy1->isChecked()) relacia_->oznamy().pridajDo(snimka, Pause1->isChecked());
  };
  prelozOznamy();
}

void TForm1::DXTimer1Timer() {
  if (relacia_ == nullptr) return;
  uint32_t klavesy = 0;
  if (!relacia_->sleduje()) {
    Tklavesnica& klavesnica = DXInput1.klavesnica();
    klavesnica.poll();
    klavesy = klavesnica.klavesyTiku();
  }
  relacia_->tik(klavesy);
  ohlasChybuUkladania();
  const Tscena& s = relacia_->scena();
  zvuk.poTiku(relacia_->udalosti(), s.hraBezi, s.hrac != nullptr ? s.hrac->kyslik : -1);
  if (const auto& koniec = relacia_->otazkaNaMeno()) {
    // Asked after the tick, never inside it: the dialog runs its own event loop.
    QMetaObject::invokeMethod(this, [this, k = *koniec] { koniecHry(k); }, Qt::QueuedConnection);
  }
  nakresli();
}

void TForm1::nakresli() {
  try {
    scenaDX_->kresli();
  } catch (const std::exception& chyba) {
    // A picture missing from the list ends the frame unshown; said once, not every frame.
    static bool ohlasene = false;
    if (!ohlasene) std::fprintf(stderr, "nauvik: %s\n", chyba.what());
    ohlasene = true;
    DXDraw1->uvolniPlatno();
  }
}

void TForm1::ohlasChybuUkladania() {
  const std::string& chyba = relacia_->chybaUkladania();
  if (chyba.empty() || chybaUkladaniaOhlasena_) return;
  std::fprintf(stderr, "nauvik: replays cannot be saved: %s\n", chyba.c_str());
  chybaUkladaniaOhlasena_ = true;
}

void TForm1::koniecHry(const Trelacia::KoniecHry& koniec) {
  // After each game the queue of the world's table is tried again.
  odosielac_->skus();
  const SvetPriKonci svet{odosielac_->zapnute(), ponuknuteSvetu_, adresaSveta_.toStdString()};
  const std::optional<OtazkaNaMeno> otazka = otazkaPoHre(koniec, tabulkaSkore_, svet);
  if (!otazka) return;
  // The date of the entry: when the game over asks for its name.
  const std::string datum = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
  // The entry keeps a replay of its own, out of reach of the newest-50 rule.
  std::string zaznam;
  const QString subor =
      koniec.menoZaznamu.empty() ? QString() : zaznamyHier::subor(koniec.menoZaznamu);
  const QString kopia = suborSkore::priecinokZaznamov() + "/" + QFileInfo(subor).fileName();
  if (!subor.isEmpty() && QDir().mkpath(suborSkore::priecinokZaznamov()) &&
      QFile::copy(subor, kopia)) {
    zaznam = QFileInfo(kopia).fileName().toStdString();
  }
  // The last name used is offered; Esc keeps the entry unnamed.
  QInputDialog otazkaDialog(this);
  otazkaDialog.setWindowTitle(tr("Koniec hry"));
  otazkaDialog.setLabelText(tr("KONIEC HRY: %1 bodov, level %2.\nMeno do tabulky:")
                                .arg(otazka->skore)
                                .arg(otazka->level) +
                            " " + tr("(najviac %1 znakov)").arg(najdlhsieMeno));
  otazkaDialog.setTextValue(QString::fromStdString(otazka->meno));
  otazkaDialog.setOkButtonText(tr("OK"));
  otazkaDialog.setCancelButtonText(tr("Bez mena"));
  // The table keeps najdlhsieMeno characters: the field takes no more.
  if (auto* pole = otazkaDialog.findChild<QLineEdit*>())
    pole->setMaxLength(static_cast<int>(najdlhsieMeno));
  QCheckBox* ponuka =
      otazka->ponukaSveta ? hraDoSveta::ponukni(otazkaDialog, adresaSveta_) : nullptr;
  OdpovedNaMeno odpoved;
  odpoved.potvrdene = otazkaDialog.exec() == QDialog::Accepted;
  odpoved.meno = otazkaDialog.textValue().trimmed().toStdString();
  odpoved.ponukaPrijata = ponuka != nullptr && ponuka->isChecked();
  PoMene po = poMene(koniec, *otazka, odpoved, svet, datum);
  po.zapis.zaznam = zaznam;
  if (po.ponuknute) {
    ponuknuteSvetu_ = true;
    nastavenia_.zapis(kluce::ponuknute, true);
  }
  if (po.zapnutSvet) {
    nastavenia_.zapis(kluce::online, true);
    odosielac_->nastav(true, adresaSveta_);
  }
  // Queued before anything else is written: from here on a crash loses nothing.
  if (po.doFronty) {
    const QString chybaFronty =
        odosielac_->pridaj(*po.doFronty, QString::fromStdString(koniec.menoZaznamu));
    if (!chybaFronty.isEmpty())
      std::fprintf(stderr, "nauvik: the game cannot be queued for the world's table: %s\n",
                   qPrintable(chybaFronty));
  }

  QString chyba;
  int miesto = suborSkore::pridaj(po.zapis, tabulkaSkore_, chyba);
  if (!chyba.isEmpty()) {
    if (!chybaSkoreOhlasena_) std::fprintf(stderr, "nauvik: scores cannot be saved: %s\n", qPrintable(chyba));
    chybaSkoreOhlasena_ = true;
    miesto = tabulkaSkore_.pridaj(po.zapis);  // kept for this run at least
  }
  oknoSkore_->zvolObtiaznostSveta(koniec.obtiaznost);
  oknoSkore_->ukaz(tabulkaSkore_, miesto);
}

void TForm1::Najlepsieskore1Click() {
  oknoSkore_->zvolObtiaznostSveta(lahka1->isChecked() ? 1 : tazka1->isChecked() ? 3 : 2);
  oknoSkore_->ukaz(tabulkaSkore_, -1);
}

void TForm1::SvetoveSkore1Click() {
  TnastavenieSveta dialog(this);
  bool zapnute = odosielac_->zapnute();
  QString adresa = adresaSveta_;
  if (!dialog.zmen(zapnute, adresa)) return;
  nastavenia_.zapis(kluce::online, zapnute);
  nastavenia_.zapis(kluce::adresa, adresa);
  adresaSveta_ = adresa;
  odosielac_->nastav(zapnute, adresa);
  odosielac_->skus();
  oknoSkore_->zmenaOdoslanych();
}

void TForm1::odmietnutaHra(const PolozkaOdoslania& hra) {
  auto* sprava = new QMessageBox(
      QMessageBox::Information, "Nauvik",
      tr("Svetova tabulka odmietla hru %1 (%2 bodov): %3")
          .arg(QString::fromStdString(hra.meno))
          .arg(hra.skore)
          .arg(QString::fromStdString(hra.dovod)),
      QMessageBox::Ok, this);
  sprava->setTextFormat(Qt::PlainText);  // the name is the player's, shown as typed
  sprava->setAttribute(Qt::WA_DeleteOnClose);
  sprava->setModal(false);
  sprava->show();
}

void TForm1::dajPrikaz(Prikaz prikaz) {
  if (relacia_ != nullptr) relacia_->prikaz(prikaz);
}

void TForm1::Nova1Click() {
  // The first game ever starts once the player has read how to play.
  if (!navodUkazany_ && relacia_ != nullptr) {
    navodUkazany_ = true;
    nastavenia_.zapis(kluce::navodUkazany, true);
    ukazNavod(true);
    return;
  }
  dajPrikaz({.druh = Prikaz::Druh::nova});
}

void TForm1::ukazNavod(bool potomHra) {
  if (akoHrat->isVisible()) return;
  novaPoNavode_ = potomHra;
  pozastavPocas(akoHrat);
  akoHrat->ukaz(zoznamKlaves());
}

void TForm1::pozastavPocas(QDialog* okno) {
  if (relacia_ == nullptr || !relacia_->scena().hraBezi || Pause1->isChecked()) return;
  Pause1->trigger();
  connect(
      okno, &QDialog::finished, this, [this] {
        if (Pause1->isChecked()) Pause1->trigger();
      },
      Qt::SingleShotConnection);
}

void TForm1::Prehrat1Click() {
  const QString subor = zaznamyHier::najnovsi();
  if (subor.isEmpty()) {
    QMessageBox::information(this, "Nauvik", tr("Zatial nebola zaznamenana ziadna hra."));
    return;
  }
  prehrajZaznam(subor, QString::fromStdString(
                           TzaznamyHier::datum(QFileInfo(subor).completeBaseName().toStdString())));
}

void TForm1::prehrajZaznam(const QString& subor, const QString& popis) {
  if (relacia_ == nullptr) return;
  zaznamyHier::ChybaZaznamu chyba;
  const std::optional<Tzaznam> zaznam = zaznamyHier::nacitaj(subor, chyba);
  if (!zaznam) {
    std::fprintf(stderr, "nauvik: %s\n", qPrintable(chyba.preLog));
    QMessageBox::warning(this, "Nauvik", chyba.preHraca);
    return;
  }
  relacia_->sleduj(*zaznam, popis.toStdString());
  ohlasChybuUkladania();
}

void TForm1::Pause1Click() {
  DXTimer1.povol(!Pause1->isChecked());
  zvuk.pozastav(Pause1->isChecked());
  // One frame more, the same game with the pause label over it (or without, resuming).
  if (relacia_ != nullptr) nakresli();
}

void TForm1::Koniec1Click() {
  close();
}

void TForm1::Hracvidizaprekazky1Click() {
  dajPrikaz({.druh = Prikaz::Druh::skryvaju, .hodnota = Hracvidizaprekazky1->isChecked() ? 0 : 1});
}

void TForm1::lahka1Click() {
  dajPrikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = 1});
}

void TForm1::normalna1Click() {
  dajPrikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = 2});
}

void TForm1::tazka1Click() {
  dajPrikaz({.druh = Prikaz::Druh::obtiaznost, .hodnota = 3});
}

void TForm1::UkazatFPS1Click() {
  if (relacia_ != nullptr) relacia_->scena().ukazFPS = UkazatFPS1->isChecked();
}

void TForm1::Oprograme1Click() {
  // One window: shown when hidden, brought to the front when already open.
  if (AboutBox == nullptr) return;
  AboutBox->nastavRiadkyKlaves(riadkyKlaves());
  AboutBox->show();
  AboutBox->raise();
  AboutBox->activateWindow();
}

void TForm1::nastavKlavesy(const TklavesyHraca& klavesy) {
  klavesy_ = klavesy;
  DXInput1.klavesnica().nastavKlavesy(klavesy);
  const auto skratky = [&](AkciaHraca a) {
    QList<QKeySequence> s;
    for (uint8_t kod : klavesy[a])
      if (const int k = klavesQt(kod); k != 0) s << QKeySequence(k);
    return s;
  };
  Nova1->setShortcuts(skratky(AkciaHraca::novaHra));
  Pause1->setShortcuts(skratky(AkciaHraca::pauza));
  if (AboutBox != nullptr) AboutBox->nastavRiadkyKlaves(riadkyKlaves());
}

QStringList TForm1::riadkyKlaves() const {
  if (klavesy_ == TklavesyHraca::predvolene()) return {};
  return zoznamKlaves();
}

QStringList TForm1::zoznamKlaves() const {
  QStringList riadky;
  for (const RiadokPomoci& r : ::riadkyKlaves(klavesy_)) riadky << textRiadku(r);
  return riadky;
}

void TForm1::otvorKlavesy() {
  // A key of a menu item of its own (F, F5, F11, M) cannot also steer the diver.
  std::map<uint8_t, QString> vyhradene;
  for (QMenu* menu : menuBar()->findChildren<QMenu*>())
    for (QAction* a : menu->actions()) {
      if (a == Nova1 || a == Pause1) continue;
      for (const QKeySequence& s : a->shortcuts()) {
        if (s.count() != 1) continue;
        const QKeyCombination k = s[0];
        const Qt::KeyboardModifiers m = k.keyboardModifiers();
        if ((m & ~Qt::KeypadModifier) != Qt::NoModifier) continue;
        if (const uint8_t kod = virtualnyKod(k.key(), m.testFlag(Qt::KeypadModifier)); kod != 0)
          vyhradene[kod] = a->text().remove('&');
      }
    }
  if (oknoKlaves->isVisible()) return;
  pozastavPocas(oknoKlaves);
  oknoKlaves->ukaz(klavesy_, std::move(vyhradene));
}
