#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/dokaz.h"

class Tmetriky;
class Tulozisko;

struct TnastaveniaOverovania {
  size_t vlakna = 1;
  Trozpocet rozpocet;
  // How long a claim holds; a server that dies mid-proof leaves its claim to others after this.
  std::chrono::milliseconds najom{60'000};
  // How often an idle worker looks for submissions other servers took in.
  std::chrono::milliseconds cakanie{1'000};
  std::string drzitel;  // this server's name in the claims it holds
};

// The worker threads: each claims a pending submission, plays it, writes the verdict and takes
// the next. A proof in progress renews its claim; stopping gives unfinished claims back.
class Toverovatelia {
 public:
  Toverovatelia(Tulozisko& ulozisko, Tmetriky& metriky, TnastaveniaOverovania nastavenia);
  ~Toverovatelia();
  Toverovatelia(const Toverovatelia&) = delete;
  Toverovatelia& operator=(const Toverovatelia&) = delete;

  // A submission came in: an idle worker looks at once.
  void zobud();

 private:
  void pracuj();
  // Waits up to the given time, or less if woken or stopping.
  void cakaj(std::chrono::milliseconds ako);
  void dokaz(const std::string& id, const std::string& zaznam);

  Tulozisko& ulozisko_;
  Tmetriky& metriky_;
  const TnastaveniaOverovania nastavenia_;
  std::atomic<bool> koniec_{false};
  std::mutex zamok_;
  std::condition_variable budik_;
  uint64_t zobudenia_ = 0;
  std::vector<std::thread> vlakna_;
};

// Milliseconds since 1970 by the system's clock: what the database keeps.
int64_t terazMs();
