// One benchmark program for the whole game: the tick without a display, and with the window
// built, the frame on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#ifdef NAUVIK_OKNO
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef NAUVIK_OKNO
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int pocet = 1;
  QApplication aplikacia(pocet, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
