#include <QApplication>

#include "app/about.h"
#include "app/nauvik.h"

// The game takes no command line: Qt is shown only the program's name.
int main(int, char** argv) {
  int pocet = 1;
  QApplication aplikacia(pocet, argv);
  QApplication::setApplicationName("nauvik");
  TForm1 okno;
  Form1 = &okno;
  // Built hidden after the main window; a child of it, so closing the main window ends the
  // program even while this one is open.
  TAboutBox oHre(&okno);
  AboutBox = &oHre;
  okno.show();
  const int vysledok = QApplication::exec();
  AboutBox = nullptr;
  Form1 = nullptr;
  return vysledok;
}
