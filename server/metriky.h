#pragma once

#include <prometheus/counter.h>
#include <prometheus/family.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>

#include <memory>
#include <string>

struct Tpocty;

// What /metrics shows, in Prometheus' text format: submissions by what became of them, proofs
// by verdict and their seconds, and the database's queue.
class Tmetriky {
 public:
  // How a POST /api/v1/scores ended.
  enum class Podanie { prijate, opakovane, zle, velke, obmedzene, chyba };

  Tmetriky();
  void podanie(Podanie ako);
  // A verdict this server wrote: seconds of the proof (the wall clock, and the CPU time of its
  // thread), ticks played.
  void dokaz(bool dokazane, double sekundy, double sekundyCpu, int64_t tiky);
  // The text for /metrics; the counts come from the database at the moment of asking.
  std::string text(const Tpocty& pocty);

 private:
  std::shared_ptr<prometheus::Registry> register_;
  prometheus::Family<prometheus::Counter>& podania_;
  prometheus::Family<prometheus::Counter>& dokazy_;
  prometheus::Histogram& sekundy_;
  prometheus::Counter& tiky_;
  prometheus::Counter& cpu_;
  prometheus::Family<prometheus::Gauge>& polozky_;
};
