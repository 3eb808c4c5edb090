#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/casovac.h"
#include "platform/obrazky.h"
#include "platform/vstup.h"

class QAction;
class QActionGroup;
class Tplocha;
class TscenaDX;

// The main window: the drawing surface, the menu, the frame timer that drives the scene, the
// image list and the keyboard.
class TForm1 : public QMainWindow {
 public:
  TForm1();
  ~TForm1() override;

  Tplocha* DXDraw1;
  TzoznamObrazkov DXImageList1;
  Tcasovac DXTimer1;
  Tvstup DXInput1;

  QAction* Nova1;
  QAction* Pause1;
  QAction* Koniec1;
  QAction* Hracvidizaprekazky1;
  QAction* lahka1;
  QAction* normalna1;
  QAction* tazka1;
  QAction* UkazatFPS1;
  QAction* Oprograme1;

 private:
  void vytvorMenu();
  void FormCreate();
  void DXTimer1Timer();

  void Nova1Click();
  void Pause1Click();
  void Koniec1Click();
  void Hracvidizaprekazky1Click();
  void lahka1Click();
  void normalna1Click();
  void tazka1Click();
  void UkazatFPS1Click();
  void Oprograme1Click();

  // Destroyed first: the scene's drawers refer to the surface.
  std::unique_ptr<TscenaDX> scena_;
};

extern TForm1* Form1;
