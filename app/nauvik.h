#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

#include "app/nastavenia.h"
#include "okno/umiestnenie_okna.h"
#include "session/tabulka_skore.h"
#include "platform/casovac.h"
#include "platform/gamepad.h"
#include "platform/obrazky.h"
#include "platform/vstup.h"
#include "platform/zvuk.h"
#include "app/zaznamy_hier.h"
#include "session/relacia.h"

class QAction;
class QActionGroup;
class QDialog;
class QMenu;
class Tplocha;
class Tscena;
class TscenaDX;
class ToknoSkore;
class ToknoZaznamov;
class ToknoKlaves;
class TakoHrat;
class TmenuZvuku;
class Todosielac;
struct PolozkaOdoslania;

// The main window: the drawing surface, the menu, the frame timer that drives the scene, the
// image list and the keyboard.
class TForm1 : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TForm1)

 public:
  TForm1();
  ~TForm1() override;

  Tplocha* DXDraw1;
  TzoznamObrazkov DXImageList1;
  Tcasovac DXTimer1;
  Tvstup DXInput1;
  Tgamepad gamepad;
  Tzvuk zvuk;
  TmenuZvuku* menuZvuku;  // owned by the Nastavenia menu

  QAction* Nova1;
  QAction* Prehrat1;
  QAction* Najlepsieskore1;
  QAction* Zaznamyhier1;
  QAction* Pause1;
  QAction* Koniec1;
  QAction* Hracvidizaprekazky1;
  QAction* lahka1;
  QAction* normalna1;
  QAction* tazka1;
  QAction* UkazatFPS1;
  QAction* SvetoveSkore1;
  QAction* Oprograme1;
  QAction* Klavesy1;  // Nastavenia > Klavesy...
  ToknoKlaves* oknoKlaves;
  QAction* AkoHrat1;  // pomoc > Ako hrat
  TakoHrat* akoHrat;

  // The scene the window plays (nothing when its pictures are missing), for reading only.
  const Tscena* scenaHry() const;

  // The window's own settings (app/nauvik_okno.cpp): size, fullscreen, notices, pause when
  // away, language.
  QMenu* Velkost1;
  QActionGroup* mierky_;  // Auto, 1x .. 4x, the action's data is the scale (0 for Auto)
  QAction* CelaObrazovka1;
  QAction* Oznamy1;
  QAction* PauzaNeaktivne1;
  QMenu* Jazyk1;
  QAction* Slovensky1;
  QAction* English1;
  QAction* JazykSystemu1;  // the desktop's language: Slovak on a Slovak desktop, else English

 protected:
  void changeEvent(QEvent* udalost) override;
  void closeEvent(QCloseEvent* udalost) override;
  void resizeEvent(QResizeEvent* udalost) override;

 private:
  void vytvorMenu();
  void vytvorMenuOkna(QMenu* nastavenia);
  void obnovNastavenia();
  void umiestni();
  void nastavMierku(int s);
  Tobdlznik velkostOkna(int s) const;
  Tobdlznik plochaObrazovky() const;
  int najvacsiaMierka() const;
  void povolMierky();
  void prepniCeluObrazovku();
  void nastavJazyk(const QString& jazyk);
  void prelozTexty();
  void ukazOznamy();
  void pauzaKedPrec();
  void drzNaObrazovke();
  void FormCreate();
  void DXTimer1Timer();
  // One frame of the scene as it stands.
  void nakresli();
  // A menu command for the session, when there is one.
  void dajPrikaz(Prikaz prikaz);
  // A replay that could not be kept is said once; the game goes on.
  void ohlasChybuUkladania();
  // Plays a replay file in the window; popis (its date and player) goes into its notice.
  void prehrajZaznam(const QString& subor, const QString& popis);
  void prelozOznamy();
  // The player's keys: the diver's, the shortcuts of Nova and Pause, the About text's list.
  void nastavKlavesy(const TklavesyHraca& klavesy);
  void otvorKlavesy();
  // The keys in use, a line an action (" plavanie hore : K, Sipka hore, Num 8").
  QStringList zoznamKlaves() const;
  // The About text's key lines: none for the game's own keys, whose lines it has.
  QStringList riadkyKlaves() const;
  // How to play; potomHra: a new game starts when it closes.
  void ukazNavod(bool potomHra);
  // A running game pauses while the window is open and goes on when it closes.
  void pozastavPocas(QDialog* okno);
  // A game ended by losing the last life: into the table, when good enough, with its replay.
  void koniecHry(const Trelacia::KoniecHry& koniec);

  void Nova1Click();
  void Prehrat1Click();
  void Najlepsieskore1Click();
  void Pause1Click();
  void Koniec1Click();
  void Hracvidizaprekazky1Click();
  void lahka1Click();
  void normalna1Click();
  void tazka1Click();
  void UkazatFPS1Click();
  void SvetoveSkore1Click();
  void Oprograme1Click();
  // A game the world's table refused: the player is told why, once.
  void odmietnutaHra(const PolozkaOdoslania& hra);

  Tnastavenia nastavenia_;
  QTranslator preklad_;
  QPoint nacitanaPoloha_;
  bool mierkaAuto_ = true;  // the size follows the screen (Velkost > Auto)
  bool navodUkazany_ = false;
  bool novaPoNavode_ = false;

  bool chybaUkladaniaOhlasena_ = false;
  bool chybaSkoreOhlasena_ = false;
  TtabulkaSkore tabulkaSkore_;
  ToknoSkore* oknoSkore_;
  Todosielac* odosielac_;
  QString adresaSveta_;
  bool ponuknuteSvetu_ = false;  // the name dialog has offered world scores once
  ToknoZaznamov* oknoZaznamov_;
  TklavesyHraca klavesy_ = TklavesyHraca::predvolene();
  zaznamyHier::Tpriecinok priecinokZaznamov_;
  TzaznamyHier zaznamy_{priecinokZaznamov_};

  // Destroyed first: the scene's drawers refer to the surface. Nothing when the pictures are
  // missing: the timer and the menu then leave it alone.
  std::unique_ptr<Trelacia> relacia_;
  TscenaDX* scenaDX_ = nullptr;  // the session's scene, drawn
};

// The main window, set by the program's start for the life of the window.
extern TForm1* Form1;
