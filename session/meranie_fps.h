#pragma once

#include <cstdint>

// The frame rate as the frame timer measures it: firings are counted, and once at least
// 1000 ms have passed since the last measurement the rate becomes
// round(firings * 1000 / elapsed ms), ties to even, and the count starts again.
class TmeranieFPS {
 public:
  // Starts counting afresh from the moment teraz (ms).
  void zacni(int64_t teraz);
  // One firing at the moment teraz (ms).
  void tik(int64_t teraz);

  int32_t fps() const { return fps_; }

 private:
  int64_t posledneMeranie_ = 0;
  int64_t tiky_ = 0;
  int32_t fps_ = 0;
};
