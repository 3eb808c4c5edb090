/*
 * Averages timer firings over windows of at least a second; the last rate stands until the next
 * window closes.
 */
#include "session/meranie_fps.h"

#include "objects/geometria.h"

void TmeranieFPS::zacni(int64_t teraz) {
  posledneMeranie_ = teraz;
  tiky_ = 0;
}

void TmeranieFPS::tik(int64_t teraz) {
  ++tiky_;
  const int64_t uplynulo = teraz - posledneMeranie_;
  if (uplynulo >= 1000) {
    // 61 firings in 1016 ms give 60.04, so 60.
    fps_ = zaokruhli(static_cast<double>(tiky_) * 1000.0 / static_cast<double>(uplynulo));
    zacni(teraz);
  }
}
