#include <QApplication>

#include "app/nauvik.h"

// The game takes no command line: Qt is shown only the program's name.
int main(int, char** argv) {
  int pocet = 1;
  QApplication aplikacia(pocet, argv);
  QApplication::setApplicationName("nauvik");
  TForm1 okno;
  Form1 = &okno;
  okno.show();
  const int vysledok = QApplication::exec();
  Form1 = nullptr;
  return vysledok;
}
