#include <QApplication>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "app/about.h"
#include "app/ikony_menu.h"
#include "app/nauvik.h"

// The game takes no command line: Qt is shown only the program's name.
int main(int, char** argv) {
  int pocet = 1;
  QApplication aplikacia(pocet, argv);
  QApplication::setApplicationName("nauvik");
  QApplication::setWindowIcon(ikonyMenu::hry());
  TForm1 okno;
  Form1 = &okno;
  // Built hidden after the main window; a child of it, so closing the main window ends the
  // program even while this one is open.
  TAboutBox oHre(&okno);
  AboutBox = &oHre;
#ifdef NAUVIK_MERANIE
  // The measuring build prints when every frame came, for the pacing report.
  std::vector<int64_t> tiky;
  tiky.reserve(1 << 20);
  okno.DXTimer1.zaznamenavajDo(&tiky);
#endif
  okno.show();
  const int vysledok = QApplication::exec();
#ifdef NAUVIK_MERANIE
  for (int64_t t : tiky) std::fprintf(stderr, "tik %" PRId64 "\n", t);
  // Where the timer's clock stood against the wall clock (ns since 1970), so that the frames can
  // be matched with moments taken outside the game.
  const int64_t hodiny = okno.DXTimer1.hodiny();
  const int64_t stena = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  std::fprintf(stderr, "hodiny %" PRId64 "\n", stena - hodiny);
#endif
  AboutBox = nullptr;
  Form1 = nullptr;
  return vysledok;
}
