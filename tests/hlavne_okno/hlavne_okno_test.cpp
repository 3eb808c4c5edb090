// The main window read through Qt itself: the real window with its menus and dialogs, started
// and closed as a player starts and quits the game, its settings file in a fresh home.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/about.h"
#include "app/karta_sveta.h"
#include "app/nastavenie_sveta.h"
#include "app/okno_klaves.h"
#include "app/okno_skore.h"
#include "app/okno_zaznamov.h"
#include "app/nauvik.h"
#include "app/zvuk_menu.h"
#include "objects/klavesy.h"
#include "platform/plocha.h"
#include "scene/scena.h"
#include "session/fronta_odoslania.h"
#include "tests/cakanie_qt.h"

namespace {

// One home for the settings, scores and replays of the whole run: Qt finds the settings' folder
// once a process. Each test starts from a settings file of its own.
QTemporaryDir* domov_ = nullptr;

// The fixture holds at most one window. A test writes the settings file with nastavenia, then
// calls otvor; a second otvor closes the first window and builds a new one from the same home,
// which is how these tests restart the game.
class HlavneOkno : public ::testing::Test {
 protected:
  // Removing the data folder drops the scores, replays and queued games an earlier test left in
  // the shared home. The config folder is made here because nastavenia only opens the file and
  // would fail without its folder.
  HlavneOkno() {
    QDir(domov_->filePath("data")).removeRecursively();
    QDir().mkpath(domov_->filePath("config/nauvik"));
    QFile::remove(suborNastaveni());
    QDir::setCurrent(NAUVIK_KOREN);  // the pictures
  }
  // Runs even when an ASSERT has left the test body early, so no window reaches the next test.
  ~HlavneOkno() override { zavri(); }

  static QString suborNastaveni() { return domov_->filePath("config/nauvik/nauvik.conf"); }
  // The settings file made of text; the first game's "how to play" counts as read.
  void nastavenia(const QByteArray& text) {
    // A failed ASSERT leaves only this helper; the test that called it goes on and is marked
    // failed.
    QFile f(suborNastaveni());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The section is joined straight onto text, so text has to end with a newline:
    // "[obrazovka]\nmierka=1\n" is followed by "[navod]" on a line of its own.
    f.write(text + "[navod]\nukazany=true\n");
  }
  // Reads the file on disk, not the window's values, so a test sees only what has really been
  // written. A file that cannot be opened gives an empty array.
  QByteArray obsahNastaveni() const {
    QFile f(suborNastaveni());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The reference returned is good until the next otvor or zavri, which destroys the window behind
  // it.
  TForm1& otvor() {
    // The old window has to be gone before the new one is built, or the new one could start before
    // the last settings of the old one are written.
    zavri();
    okno_ = std::make_unique<TForm1>();
    about_ = std::make_unique<TAboutBox>(okno_.get());
    AboutBox = about_.get();
    okno_->show();
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(pockajNa([&] { return okno_->isVisible(); }));
    pockaj(50);
    return *okno_;
  }
  // Does nothing without a window, so otvor and the destructor can both call it at any time.
  void zavri() {
    if (okno_ == nullptr) return;
    okno_->close();
    // The global pointer is cleared before the dialog goes, so nothing run while the window is
    // taken down finds a dead one through it. The dialog goes before the window it was built on: a
    // Qt parent deletes the children it still has, and the unique_ptr would then delete it again.
    AboutBox = nullptr;
    about_.reset();
    okno_.reset();
  }

  // Declared before about_, so the members' own destruction, which runs in reverse, also ends the
  // dialog first.
  std::unique_ptr<TForm1> okno_;
  std::unique_ptr<TAboutBox> about_;
};

// The item of the size menu whose data is s: 0 is Auto, 1 to 4 a fixed scale. Gives null when
// there is none, and the tests use the result without a check.
QAction* mierka(TForm1& o, int s) {
  for (QAction* a : o.mierky_->actions())
    if (a->data().toInt() == s) return a;
  return nullptr;
}

// One row of the settings test. The same zmenene is asked three times: it must be false in a fresh
// window, true after zmen, and true again in the next window.
struct Nastavenie {
  const char* nazov;
  std::function<void(TForm1&)> zmen;
  std::function<bool(TForm1&)> zmenene;
};

TEST_F(HlavneOkno, every_setting_of_the_menu_is_written_when_changed_and_read_at_the_next_start) {
  // A row must ask for something that differs from the start with mierka=1, so 1x cannot be a row.
  // Where a setting has an effect that can be read, the row checks it beside the menu mark:
  // "Velkost 2x" wants both the marked item and a drawing scale of 2.
  const Nastavenie pripady[] = {
      {"lahka", [](TForm1& o) { o.lahka1->trigger(); },
       [](TForm1& o) { return o.lahka1->isChecked() && !o.normalna1->isChecked(); }},
      {"tazka", [](TForm1& o) { o.tazka1->trigger(); },
       [](TForm1& o) { return o.tazka1->isChecked(); }},
      {"Hrac vidi za prekazky off", [](TForm1& o) { o.Hracvidizaprekazky1->trigger(); },
       [](TForm1& o) { return !o.Hracvidizaprekazky1->isChecked(); }},
      {"Ukazat FPS", [](TForm1& o) { o.UkazatFPS1->trigger(); },
       [](TForm1& o) { return o.UkazatFPS1->isChecked() && o.scenaHry()->ukazFPS; }},
      {"Oznamy na obrazovke off", [](TForm1& o) { o.Oznamy1->trigger(); },
       [](TForm1& o) { return !o.Oznamy1->isChecked(); }},
      {"Pauza ked je okno neaktivne off", [](TForm1& o) { o.PauzaNeaktivne1->trigger(); },
       [](TForm1& o) { return !o.PauzaNeaktivne1->isChecked(); }},
      {"English", [](TForm1& o) { o.English1->trigger(); },
       [](TForm1& o) { return o.English1->isChecked() && !o.Slovensky1->isChecked(); }},
      {"Jazyk podla systemu", [](TForm1& o) { o.JazykSystemu1->trigger(); },
       [](TForm1& o) { return o.JazykSystemu1->isChecked() && !o.Slovensky1->isChecked(); }},
      {"Zvuk off", [](TForm1& o) { o.menuZvuku->Zvuk1->trigger(); },
       [](TForm1& o) { return !o.menuZvuku->Zvuk1->isChecked() && !o.zvuk.zapnuty(); }},
      {"hlasitost 50 %", [](TForm1& o) { o.menuZvuku->hlasitosti[1]->trigger(); },
       [](TForm1& o) { return o.menuZvuku->hlasitosti[1]->isChecked() && o.zvuk.hlasitost() == 50; }},
      {"More pod vodou", [](TForm1& o) { o.menuZvuku->Okolie1->trigger(); },
       [](TForm1& o) { return o.menuZvuku->Okolie1->isChecked(); }},
      {"Velkost 2x", [](TForm1& o) { mierka(o, 2)->trigger(); },
       [](TForm1& o) { return mierka(o, 2)->isChecked() && o.DXDraw1->mierka() == 2; }},
      {"Velkost Auto", [](TForm1& o) { mierka(o, 0)->trigger(); },
       [](TForm1& o) { return mierka(o, 0)->isChecked() && !mierka(o, 1)->isChecked(); }},
      {"Na celu obrazovku", [](TForm1& o) { o.CelaObrazovka1->trigger(); },
       [](TForm1& o) { return o.CelaObrazovka1->isChecked() && o.isFullScreen(); }},
  };
  for (const Nastavenie& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // Each row starts from the same file, so an earlier row cannot help or spoil a later one. The
    // scale is fixed at 1 because Auto is the default, and the "Velkost Auto" row would otherwise
    // start already changed.
    nastavenia("[obrazovka]\nmierka=1\n");
    TForm1& prve = otvor();
    ASSERT_FALSE(p.zmenene(prve)) << "changed before the player changed it";
    // Taken after the window has started, so that anything written during the start does not pass
    // for the change.
    const QByteArray predtym = obsahNastaveni();
    p.zmen(prve);
    EXPECT_TRUE(pockajNa([&] { return p.zmenene(prve); })) << "the menu did not change it";
    // Checked while the first window is still open: a setting saved only on closing would fail
    // here.
    EXPECT_NE(obsahNastaveni(), predtym) << "not written when it changed";
    // This closes the first window, and prve must not be used from here on.
    TForm1& druhe = otvor();
    EXPECT_TRUE(pockajNa([&] { return p.zmenene(druhe); })) << "forgotten at the next start";
  }
}

// The largest scale whose window fits on the screens the tests run on.
int najvacsiaNa(const QSize& obrazovka) {
  // The answers are written out, not computed, so they do not lean on the window's own arithmetic.
  // Only an exact match counts: 1920x1080 gives 2, while 1920x1200 is not listed and gives 0, on
  // which the test is skipped.
  const std::pair<QSize, int> znama[] = {
      {{1024, 600}, 1}, {{2560, 1200}, 2}, {{1920, 1080}, 2}, {{3840, 2160}, 4}};
  for (const auto& [velkost, s] : znama)
    if (velkost == obrazovka) return s;
  return 0;
}

TEST_F(HlavneOkno, a_size_larger_than_the_screen_cannot_be_chosen_and_auto_takes_the_largest) {
  // The file names no mierka, so the window has to fall back to its default.
  nastavenia("[obrazovka]\noznamy=false\n");
  TForm1& o = otvor();
  const QSize obrazovka = o.screen()->size();
  const int najvacsia = najvacsiaNa(obrazovka);
  if (najvacsia == 0) GTEST_SKIP() << "no figures for a screen of this size";
  EXPECT_TRUE(mierka(o, 0)->isChecked()) << "Auto is the default";
  EXPECT_EQ(o.DXDraw1->mierka(), najvacsia);
  // Emitting the signal by hand stands in for opening the menu, so whatever the window does at
  // that moment to its items has been done before they are checked.
  o.Velkost1->aboutToShow();
  // On a 1920x1080 screen najvacsia is 2: Auto, 1x and 2x must be enabled, 3x and 4x not. Auto,
  // being 0, must be enabled on every listed screen.
  for (int s = 0; s <= 4; ++s) {
    EXPECT_EQ(mierka(o, s)->isEnabled(), s <= najvacsia) << s << "x on " << obrazovka.width();
  }
  mierka(o, 1)->trigger();
  EXPECT_TRUE(pockajNa([&] { return o.DXDraw1->mierka() == 1; }));
  EXPECT_TRUE(mierka(o, 1)->isChecked());
  mierka(o, 0)->trigger();
  EXPECT_TRUE(pockajNa([&] { return o.DXDraw1->mierka() == najvacsia; }))
      << "Auto goes back to the largest that fits";
  EXPECT_TRUE(mierka(o, 0)->isChecked());
  EXPECT_FALSE(mierka(o, najvacsia)->isChecked()) << "one mark only";
  // The file has to keep the choice 0 and not the scale Auto worked out, or the next start would
  // take it for a fixed size.
  EXPECT_TRUE(obsahNastaveni().contains("mierka=0")) << obsahNastaveni().toStdString();
}

// The window's dialogs have no meta-object of their own, so findChild<T*> would take the first
// dialog of any kind.
template <class T>
T* dialogTypu(TForm1& o) {
  // Goes through the dialogs at any depth under the window and gives the first that really is a T,
  // or null.
  for (auto* d : o.findChildren<QDialog*>())
    if (auto* t = dynamic_cast<T*>(d)) return t;
  return nullptr;
}

// Every text of the menus (items, submenus, tips) and of the score window (title, headings,
// buttons), in the order they stand.
QStringList textyOkna(TForm1& o) {
  // The test compares two such lists index by index, so the order and the number of entries must
  // not depend on the language.
  QStringList texty;
  // Held in a std::function with a name so that it can call itself for submenus of any depth.
  std::function<void(QMenu*)> menu = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      // Both texts are added even when one is empty, so an item takes two places in either
      // language.
      texty << a->text() << a->toolTip();
      if (a->menu() != nullptr) menu(a->menu());
    }
  };
  for (QAction* a : o.menuBar()->actions()) {
    texty << a->text();
    if (a->menu() != nullptr) menu(a->menu());
  }
  auto* skore = dialogTypu<ToknoSkore>(o);
  EXPECT_NE(skore, nullptr);
  if (skore != nullptr) {
    texty << skore->windowTitle();
    for (auto* t : skore->findChildren<QTableWidget*>())
      for (int s = 0; s < t->columnCount(); ++s)
        texty << t->horizontalHeaderItem(s)->text() << t->horizontalHeaderItem(s)->toolTip();
    for (auto* b : skore->findChildren<QPushButton*>()) texty << b->text();
  }
  return texty;
}

TEST_F(HlavneOkno, every_text_of_the_menus_and_the_score_window_changes_with_the_language) {
  nastavenia("[obrazovka]\nmierka=1\n");
  // The list holds copies of the strings, so it stays good when the next otvor destroys this
  // window.
  const QStringList slovenske = textyOkna(otvor());
  // In Qt's INI files a key without a group stands under [General], so this sets the plain key
  // "jazyk".
  nastavenia("[obrazovka]\nmierka=1\n[General]\njazyk=en\n");
  const QStringList anglicke = textyOkna(otvor());
  // An ASSERT, because the loop below indexes both lists with one counter.
  ASSERT_EQ(slovenske.size(), anglicke.size());
  // The same in both languages: names, numbers, the caption the game has always had, and the
  // language menu, which names itself in both so that either reader finds it.
  const QStringList rovnake = {"", "Level", "Auto", "#", "English", "Slovensky", "Pause",
                               "Jazyk / Language",
                               "1x", "2x", "3x", "4x", "25 %", "50 %", "75 %", "100 %"};
  for (qsizetype i = 0; i < slovenske.size(); ++i) {
    // A text in the list is not compared at all; any other must differ at its place. The Slovak
    // text is the one looked up.
    if (rovnake.contains(slovenske[i])) continue;
    EXPECT_TRUE(slovenske[i] != anglicke[i]) << "not translated: " << slovenske[i].toStdString();
  }
}

// Pixels of the notices' dark blue in the frame's bottom-left corner, where a watched replay
// is named.
int rohZaznamu(TForm1& o) {
  // Counts exact matches of one colour in the last 25 rows and first 320 columns, at most 8000
  // pixels. The tests read 0 as no notice and more than 200 as a notice shown.
  const QImage& snimka = o.DXDraw1->zadnyBuffer();
  int n = 0;
  for (int y = 455; y < 480; ++y)
    for (int x = 0; x < 320; ++x) n += snimka.pixel(x, y) == qRgb(0x00, 0x20, 0x5A);
  return n;
}

// A game a moment long, ended by the next "Nova": its replay is kept.
bool odohrajKratkuHru(TForm1& o) {
  // The second "Nova" ends the first game and starts another, so a live game is running when this
  // returns true. False means the first game never started.
  o.Nova1->trigger();
  if (!pockajNa([&] { return o.scenaHry()->hraBezi; })) return false;
  pockaj(300);
  o.Nova1->trigger();
  pockaj(100);
  return true;
}

TEST_F(HlavneOkno, a_replay_being_watched_is_named_in_a_corner_and_a_damaged_one_is_refused) {
  // A window under test may not have the focus, so pausing on its loss is turned off; a paused
  // game would not get on.
  nastavenia("[obrazovka]\nmierka=1\npauzaKedNeaktivne=false\n");
  TForm1& o = otvor();
  ASSERT_TRUE(odohrajKratkuHru(o));
  // The live game started by the second "Nova" is on the screen here, and it must not carry the
  // notice.
  EXPECT_EQ(rohZaznamu(o), 0);
  o.Prehrat1->trigger();
  EXPECT_TRUE(pockajNa([&] { return rohZaznamu(o) > 200; })) << "no ZAZNAM notice";
  o.Nova1->trigger();
  EXPECT_TRUE(pockajNa([&] { return rohZaznamu(o) == 0; })) << "the notice outlived the replay";

  // A damaged newest replay: the file's name, its line and the fault in the player's language,
  // nothing played.
  QFile zly(domov_->filePath("data/nauvik/replays/hra-29991231-235959-999-00.replay"));
  ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
  // The first line is good and the second has "x" where a number belongs, hence "riadok 2" and 'x'
  // in the message expected below.
  zly.write("nauvik-replay 1\nsemienko x\n");
  zly.close();
  auto sprava = [&](TForm1& okno) {
    QString text;
    // The timer is set before the trigger because the trigger does not return while the box is
    // open. The box's own event loop fires the timer, which reads the text and closes it.
    QTimer::singleShot(300, [&] {
      if (auto* hlasenie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = hlasenie->text();
        hlasenie->accept();
      }
    });
    okno.Prehrat1->trigger();
    return text.toStdString();
  };
  EXPECT_EQ(sprava(o),
            "Zaznam hra-29991231-235959-999-00.replay sa neda prehrat (riadok 2): 'semienko' "
            "potrebuje cele cislo od 0 do 4294967295, nie 'x'");
  pockaj(200);
  EXPECT_EQ(rohZaznamu(o), 0);
  nastavenia("[obrazovka]\nmierka=1\npauzaKedNeaktivne=false\n[General]\njazyk=en\n");
  // Only the settings were rewritten; the damaged file is still in the data folder and is again
  // the newest for the new window.
  EXPECT_EQ(sprava(otvor()),
            "The replay hra-29991231-235959-999-00.replay cannot be played (line 2): 'semienko' "
            "needs a whole number from 0 to 4294967295, not 'x'");
}

TEST_F(HlavneOkno, the_list_of_recorded_games_shows_each_and_plays_the_one_chosen) {
  nastavenia("[obrazovka]\nmierka=1\npauzaKedNeaktivne=false\n");
  TForm1& o = otvor();
  ASSERT_TRUE(odohrajKratkuHru(o));
  o.Zaznamyhier1->trigger();
  auto* zoznam = dialogTypu<ToknoZaznamov>(o);
  ASSERT_NE(zoznam, nullptr);
  EXPECT_TRUE(pockajNa([&] { return zoznam->isVisible(); }));
  auto* tabulka = zoznam->findChild<QTableWidget*>();
  ASSERT_NE(tabulka, nullptr);
  // The fixture emptied the data folder, so the one row is the game just ended. The game now
  // running is not listed.
  ASSERT_EQ(tabulka->rowCount(), 1);
  EXPECT_EQ(tabulka->item(0, 1)->text(), "1") << "the level";
  // The game was cut short by the second "Nova", and the list says so.
  EXPECT_EQ(tabulka->item(0, 3)->text(), "nova hra") << "how it ended";
  EXPECT_TRUE(tabulka->item(0, 0)->text().startsWith("20")) << "its date";
  // The button is found by its raw text, with the & that marks its shortcut letter, and in Slovak,
  // as no language is set in the file.
  for (QPushButton* b : zoznam->findChildren<QPushButton*>())
    if (b->text() == "&Prehrat") b->click();
  EXPECT_FALSE(zoznam->isVisible());
  EXPECT_TRUE(pockajNa([&] { return rohZaznamu(o) > 200; })) << "the chosen game does not play";
}

// Makes the folders on the way, since QFile does not, and replaces what the file held.
void zapisSubor(const QString& cesta, const QByteArray& obsah) {
  QDir().mkpath(QFileInfo(cesta).path());
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
  f.write(obsah);
}

TEST_F(HlavneOkno, the_world_tab_shows_names_as_text_and_each_sent_game_with_its_state) {
  // What an earlier run fetched and queued; world scores are off, so nothing is fetched now.
  zapisSubor(domov_->filePath("data/nauvik/svet/tabulka-2.json"),
             R"({"scores": [{"id": "0123456789abcdef0123456789abcdef", "name": "<b>x</b>",
                 "score": 7, "level": 2, "rank": 1, "date": "2026-12-17T20:00:00Z"}]})");
  // The second text is what the state's column must show. Only the refused game shows its reason,
  // though the loop gives all four the same dovod.
  const std::pair<PolozkaOdoslania::Stav, const char*> stavy[] = {
      {PolozkaOdoslania::Stav::caka, "caka na odoslanie"},
      {PolozkaOdoslania::Stav::overuje, "overuje sa"},
      {PolozkaOdoslania::Stav::overene, "overene"},
      {PolozkaOdoslania::Stav::odmietnute, "odmietnute: other rules version 9"}};
  for (int i = 0; i < 4; ++i) {
    PolozkaOdoslania p;
    p.meno = "<i>hrac</i>";
    p.stav = stavy[i].first;
    p.id = "0123456789abcdef0123456789abcdef";
    p.dovod = "other rules version 9";
    p.zaznam = "nauvik-replay 1\n";
    zapisSubor(domov_->filePath(QString("data/nauvik/odoslat/hra-%1.txt").arg(i)),
               QByteArray::fromStdString(zapisPolozku(p)));
  }
  const QString zly = domov_->filePath("data/nauvik/odoslat/hra-9.txt");
  zapisSubor(zly, "nauvik-odoslat 1\nstav nikdy\n");

  nastavenia("[obrazovka]\nmierka=1\n");
  TForm1& o = otvor();
  // The queue is read at the start, so the files had to be written before otvor. The bad one is
  // renamed, not deleted: its name gains ".poskodeny-" and an ending the test leaves open.
  EXPECT_FALSE(QFile::exists(zly)) << "a damaged queue file is set aside";
  EXPECT_EQ(QDir(domov_->filePath("data/nauvik/odoslat")).entryList({"hra-9.txt.poskodeny-*"}).size(), 1);
  o.Najlepsieskore1->trigger();
  // The window's classes have no meta-objects of their own: found by their C++ type.
  TkartaSveta* karta = nullptr;
  for (QWidget* w : o.findChildren<QWidget*>())
    if (auto* k = dynamic_cast<TkartaSveta*>(w)) karta = k;
  ASSERT_NE(karta, nullptr);
  // A page is not a direct child of its QTabWidget, which keeps pages in an inner stack, so the
  // search climbs until it meets one.
  QWidget* karty = karta;
  while (karty != nullptr && qobject_cast<QTabWidget*>(karty) == nullptr) karty = karty->parentWidget();
  ASSERT_NE(karty, nullptr);
  qobject_cast<QTabWidget*>(karty)->setCurrentIndex(1);
  // The two tables are told apart only by the order they were created in: the world's first, then
  // the player's own games.
  const QList<QTableWidget*> tabulky = karta->findChildren<QTableWidget*>();
  ASSERT_EQ(tabulky.size(), 2);
  QTableWidget* svet = tabulky[0];
  QTableWidget* moje = tabulky[1];
  ASSERT_EQ(svet->rowCount(), 1);
  EXPECT_EQ(svet->item(0, 1)->text(), "<b>x</b>") << "a name is shown as typed, markup and all";
  EXPECT_EQ(svet->item(0, 2)->text(), "7");
  bool vypnute = false;
  // One label must hold both phrases; two labels with one each would not do.
  for (QLabel* l : karta->findChildren<QLabel*>())
    vypnute = vypnute || (l->text().contains("vypnute") && l->text().contains("posledne nacitane"));
  EXPECT_TRUE(vypnute) << "the tab says world scores are off and shows what it last fetched";
  ASSERT_EQ(moje->rowCount(), 4);
  // The files were numbered 0 to 3, so row 0 shows hra-3, the refused one, and row 3 shows hra-0,
  // still waiting.
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(moje->item(r, 0)->text(), "<i>hrac</i>");
    // The newest first.
    EXPECT_EQ(moje->item(r, 6)->text(), stavy[3 - r].second);
  }
}

TEST_F(HlavneOkno, world_scores_are_switched_on_with_an_address_that_is_checked_first) {
  nastavenia("[obrazovka]\nmierka=1\n");
  TForm1& o = otvor();
  QString chybaAdresy;
  bool zatvoreny = false;
  // The dialog is modal: filled in from the event loop it runs.
  QTimer::singleShot(300, [&] {
    auto* dialog = dynamic_cast<TnastavenieSveta*>(QApplication::activeModalWidget());
    // Without the dialog nothing is filled in, and the checks after the trigger then fail on the
    // empty chybaAdresy and the file.
    if (dialog == nullptr) return;
    auto* zapnute = dialog->findChild<QCheckBox*>();
    auto* adresa = dialog->findChild<QLineEdit*>();
    auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(zapnute->isChecked()) << "off until the player says so";
    EXPECT_EQ(adresa->text(), "http://127.0.0.1:8077/");
    zapnute->setChecked(true);
    // An address without a scheme: OK must refuse it and show a label with an example.
    adresa->setText("skore.example.org");
    ok->click();
    for (QLabel* l : dialog->findChildren<QLabel*>())
      if (l->isVisible() && l->text().contains("http://")) chybaAdresy = l->text();
    // Noted between the two clicks, because the second click closes the dialog and would hide
    // whether the first had.
    zatvoreny = !dialog->isVisible();
    // The blanks at both ends must be gone in the file, where the line is compared up to its
    // newline.
    adresa->setText(" https://skore.example.org/nauvik ");
    ok->click();
  });
  // Returns only when the dialog has closed, so what the timer noted can be read right after it.
  o.SvetoveSkore1->trigger();
  EXPECT_FALSE(zatvoreny) << "a wrong address keeps the dialog open";
  EXPECT_FALSE(chybaAdresy.isEmpty()) << "and says what an address looks like";
  const QByteArray subor = obsahNastaveni();
  EXPECT_TRUE(subor.contains("zapnute=true")) << subor.toStdString();
  EXPECT_TRUE(subor.contains("adresa=https://skore.example.org/nauvik\n")) << subor.toStdString();
}

// Runs f, which opens a message box; returns the box's text (and closes it).
QString sprava(const std::function<void()>& f) {
  // Shared with the timer, so the string is still there if f opens no box and returns before the
  // timer fires. The result is then empty.
  auto text = std::make_shared<QString>();
  QTimer::singleShot(300, [text] {
    if (auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *text = okno->text();
      okno->accept();
    }
  });
  f();
  return *text;
}

// Compares the captions without their & marks. When no button matches, nothing is pressed and
// nothing is reported; the checks that follow have to notice.
void stlac(QDialog* okno, const QString& text) {
  for (QPushButton* b : okno->findChildren<QPushButton*>())
    if (b->text().remove('&') == text) b->click();
}

// The diver's keys read from one key held down in the window.
uint32_t klavesyPri(TForm1& o, Qt::Key klaves) {
  // The events go straight to the input object, past Qt's focus and menu shortcuts. The keys are
  // polled between press and release, and the release leaves no key held for the next call.
  o.DXInput1.aktivne(true);
  o.DXInput1.spracuj(QKeyEvent(QEvent::KeyPress, klaves, Qt::NoModifier));
  o.DXInput1.klavesnica().poll();
  const uint32_t k = o.DXInput1.klavesnica().klavesyTiku();
  o.DXInput1.spracuj(QKeyEvent(QEvent::KeyRelease, klaves, Qt::NoModifier));
  return k;
}

TEST_F(HlavneOkno, the_keys_window_pauses_a_game_refuses_keys_held_elsewhere_and_keeps_the_players) {
  nastavenia("[obrazovka]\nmierka=1\npauzaKedNeaktivne=false\n");
  TForm1& o = otvor();
  ToknoKlaves* okno = o.oknoKlaves;
  // A running game waits paused while the keys change.
  o.Nova1->trigger();
  ASSERT_TRUE(pockajNa([&] { return o.scenaHry()->hraBezi; }));
  o.Klavesy1->trigger();
  EXPECT_TRUE(pockajNa([&] { return okno->isVisible(); }));
  EXPECT_TRUE(o.Pause1->isChecked());
  // Leaving by "Zrusit" has to lift the pause as well as close the window.
  stlac(okno, "Zrusit");
  EXPECT_FALSE(o.Pause1->isChecked()) << "and goes on when the window closes";
  o.Klavesy1->trigger();
  EXPECT_TRUE(pockajNa([&] { return okno->isVisible(); }));
  // Starts as true, so that the checks for false also fail if zmen never gives an answer. A
  // refusal opens a message box, which is why these calls go through sprava.
  bool prijata = true;
  EXPECT_TRUE(sprava([&] { prijata = okno->zmen(AkciaHraca::dole, 0, 'K'); })
                  .contains("\"plavanie hore\"")) << "names the action holding K";
  EXPECT_FALSE(prijata);
  EXPECT_TRUE(sprava([&] { prijata = okno->zmen(AkciaHraca::dole, 0, 'F'); })
                  .contains("\"Ukazat FPS\"")) << "names the menu item of F";
  EXPECT_FALSE(prijata);
  // S and P are free, so no box opens and the calls need no timer.
  EXPECT_TRUE(okno->zmen(AkciaHraca::dole, 0, 'S'));
  EXPECT_TRUE(okno->zmen(AkciaHraca::pauza, 0, 'P'));
  // Slot 0 of zbran is Z, with Space behind it; taking Z away must leave "zbran=Space" in the
  // file. In the same way S replaces only J, so Down and Num2 stay.
  okno->odober(AkciaHraca::zbran, 0);
  stlac(okno, "OK");
  EXPECT_FALSE(okno->isVisible());
  const QByteArray subor = obsahNastaveni();
  EXPECT_TRUE(subor.contains("dole=S Down Num2")) << subor.toStdString();
  EXPECT_TRUE(subor.contains("pauza=P")) << subor.toStdString();
  EXPECT_TRUE(subor.contains("zbran=Space")) << subor.toStdString();

  // The first window and its okno are gone from here; the keys must now come from the file.
  TForm1& druhe = otvor();
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_S), uint32_t{kDole});
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_J), 0u) << "the key replaced does nothing";
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_Z), 0u);
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_Space), uint32_t{kFire});
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_Control), uint32_t{kCtrl});
  // The menu's shortcut has to follow the player's key, or Escape would go on pausing.
  EXPECT_EQ(druhe.Pause1->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_P)});
  druhe.Oprograme1->trigger();
  // With changed keys the help lists each action with its keys. The word SIPKY belongs to the
  // game's own text, which has to come back once the default keys do.
  const QString pomoc = AboutBox->Memo1->toPlainText();
  EXPECT_TRUE(pomoc.contains("\n plavanie dole : S, Sipka dole, Num 2\n")) << pomoc.toStdString();
  EXPECT_TRUE(pomoc.contains("\n pauza : P\n nova hra : F2\n hrac vidi za prekazky : F5\n"));
  EXPECT_FALSE(pomoc.contains("SIPKY"));

  // Predvolene: the game's own keys again, and its own help text.
  druhe.Klavesy1->trigger();
  ToknoKlaves* znova = druhe.oknoKlaves;
  stlac(znova, "Predvolene");
  stlac(znova, "OK");
  EXPECT_TRUE(obsahNastaveni().contains("dole=J Down Num2"));
  EXPECT_EQ(klavesyPri(druhe, Qt::Key_J), uint32_t{kDole});
  EXPECT_EQ(druhe.Pause1->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_Escape)});
  EXPECT_TRUE(AboutBox->Memo1->toPlainText().contains("\n pohyb : SIPKY\n"));
}

}  // namespace

int main(int argc, char** argv) {
  // A real X server when the test is given one; Qt's offscreen platform otherwise.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // SDL's dummy device: sound that opens and is never heard.
  qputenv("SDL_AUDIODRIVER", "dummy");
  // Made before the application, so it outlives it and the folder is removed last.
  QTemporaryDir domov;
  domov_ = &domov;
  // The folders and the platform have to be in the environment before QApplication is built and
  // settings are first opened; set later, they could miss their use and the run would touch the
  // real home.
  qputenv("XDG_CONFIG_HOME", domov.filePath("config").toUtf8());
  qputenv("XDG_DATA_HOME", domov.filePath("data").toUtf8());
  QApplication aplikacia(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
