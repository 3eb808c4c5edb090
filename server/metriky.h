#pragma once

#include <prometheus/counter.h>
#include <prometheus/family.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct Tpocty;

// What /metrics shows, in Prometheus' text format: submissions by what became of them, proofs
// by verdict and their seconds, the database's queue, requests and their latency by route and
// status, connections, the database's faults by kind, and the process's resident memory.
class Tmetriky {
 public:
  // How a POST /api/v1/scores ended.
  enum class Podanie { prijate, opakovane, zle, velke, obmedzene, chyba };

  Tmetriky();
  void podanie(Podanie ako);
  // A verdict this server wrote: seconds of the proof (the wall clock, and the CPU time of its
  // thread), ticks played.
  void dokaz(bool dokazane, double sekundy, double sekundyCpu, int64_t tiky);
  // A request answered (status 408: it missed its deadline) in that many seconds.
  void poziadavka(const std::string& trasa, int status, double sekundy);
  // A connection refused over a cap: "all" or "address".
  void odmietnuteSpojenie(const std::string& preco);
  // A statement or a connection of the database failed (ChybaDatabazy::druh).
  void chybaDatabazy(const std::string& druh);
  // Where the count of open connections is read when /metrics is asked.
  void spojenia(std::function<size_t()> otvorene) { otvorene_ = std::move(otvorene); }
  // The text for /metrics; the counts come from the database at the moment of asking (none when
  // it cannot answer: the last ones stand, and nauvik_database_up says 0), the age of the
  // oldest pending submission from teraz (ms since 1970).
  std::string text(const std::optional<Tpocty>& pocty, int64_t teraz);

 private:
  std::shared_ptr<prometheus::Registry> register_;
  prometheus::Family<prometheus::Counter>& podania_;
  prometheus::Family<prometheus::Counter>& dokazy_;
  prometheus::Histogram& sekundy_;
  prometheus::Counter& tiky_;
  prometheus::Counter& cpu_;
  prometheus::Family<prometheus::Gauge>& polozky_;
  prometheus::Gauge& najstarsie_;
  prometheus::Family<prometheus::Counter>& poziadavky_;
  prometheus::Family<prometheus::Histogram>& trvanie_;
  prometheus::Gauge& otvoreneSpojenia_;
  prometheus::Family<prometheus::Counter>& odmietnute_;
  prometheus::Family<prometheus::Counter>& chyby_;
  prometheus::Gauge& pamat_;
  prometheus::Gauge& databaza_;
  std::function<size_t()> otvorene_;
};
