#include "server/metriky.h"

#include <prometheus/text_serializer.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "server/ulozisko.h"

namespace {

// Bytes of the process in memory, from /proc/self/statm (its second field, in pages).
int64_t rezidentnaPamat() {
  std::ifstream statm("/proc/self/statm");
  int64_t velkost = 0, rezidentne = 0;
  if (!(statm >> velkost >> rezidentne)) return 0;
  return rezidentne * sysconf(_SC_PAGESIZE);
}

}  // namespace

Tmetriky::Tmetriky()
    : register_(std::make_shared<prometheus::Registry>()),
      podania_(prometheus::BuildCounter()
                   .Name("nauvik_submissions_total")
                   .Help("Score submissions received, by how the request ended")
                   .Register(*register_)),
      dokazy_(prometheus::BuildCounter()
                  .Name("nauvik_proofs_total")
                  .Help("Verdicts this server wrote, by outcome")
                  .Register(*register_)),
      sekundy_(prometheus::BuildHistogram()
                   .Name("nauvik_proof_seconds")
                   .Help("Wall-clock seconds of one proof")
                   .Register(*register_)
                   .Add({}, prometheus::Histogram::BucketBoundaries{0.01, 0.03, 0.1, 0.3, 1, 3, 10,
                                                                    30, 100})),
      tiky_(prometheus::BuildCounter()
                .Name("nauvik_proof_ticks_total")
                .Help("Game ticks played by this server's proofs")
                .Register(*register_)
                .Add({})),
      cpu_(prometheus::BuildCounter()
               .Name("nauvik_proof_cpu_seconds_total")
               .Help("CPU seconds of this server's proofs")
               .Register(*register_)
               .Add({})),
      polozky_(prometheus::BuildGauge()
                   .Name("nauvik_entries")
                   .Help("Submissions in the database, by status; pending is the queue's length")
                   .Register(*register_)),
      najstarsie_(prometheus::BuildGauge()
                      .Name("nauvik_queue_oldest_age_seconds")
                      .Help("How long the oldest pending submission has waited; 0: none waits")
                      .Register(*register_)
                      .Add({})),
      poziadavky_(prometheus::BuildCounter()
                      .Name("nauvik_http_requests_total")
                      .Help("HTTP requests ended, by route and status (408: missed its deadline)")
                      .Register(*register_)),
      trvanie_(prometheus::BuildHistogram()
                   .Name("nauvik_http_request_duration_seconds")
                   .Help("Seconds from a request's first byte to its answer's last, by route and "
                         "status")
                   .Register(*register_)),
      otvoreneSpojenia_(prometheus::BuildGauge()
                            .Name("nauvik_http_connections_open")
                            .Help("HTTP connections open")
                            .Register(*register_)
                            .Add({})),
      odmietnute_(prometheus::BuildCounter()
                      .Name("nauvik_http_connections_refused_total")
                      .Help("Connections refused over a cap: all, or from one address")
                      .Register(*register_)),
      chyby_(prometheus::BuildCounter()
                 .Name("nauvik_database_errors_total")
                 .Help("Faults of the database's statements and connections, by kind")
                 .Register(*register_)),
      pamat_(prometheus::BuildGauge()
                 .Name("nauvik_resident_memory_bytes")
                 .Help("The process's resident memory")
                 .Register(*register_)
                 .Add({})),
      databaza_(prometheus::BuildGauge()
                    .Name("nauvik_database_up")
                    .Help("1 when the database answered the counts of this scrape, else 0")
                    .Register(*register_)
                    .Add({})) {
  // Every label value exists from the start, so a rate over it is defined at zero too.
  for (const char* ako :
       {"accepted", "duplicate", "bad_request", "too_large", "rate_limited", "error"}) {
    podania_.Add({{"outcome", ako}});
  }
  for (const char* ako : {"proved", "refused"}) dokazy_.Add({{"outcome", ako}});
  for (const char* preco : {"all", "address"}) odmietnute_.Add({{"reason", preco}});
  for (const char* druh : {"connection", "busy", "read_only", "disk_full", "io", "corrupt",
                           "conflict", "resources", "constraint", "statement"}) {
    chyby_.Add({{"kind", druh}});
  }
}

void Tmetriky::poziadavka(const std::string& trasa, int status, double sekundy) {
  const std::map<std::string, std::string> stitky = {{"route", trasa},
                                                     {"status", std::to_string(status)}};
  poziadavky_.Add(stitky).Increment();
  static const prometheus::Histogram::BucketBoundaries hranice = {
      0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30};
  trvanie_.Add(stitky, hranice).Observe(sekundy);
}

void Tmetriky::odmietnuteSpojenie(const std::string& preco) {
  odmietnute_.Add({{"reason", preco}}).Increment();
}

void Tmetriky::chybaDatabazy(const std::string& druh) {
  chyby_.Add({{"kind", druh}}).Increment();
}

void Tmetriky::podanie(Podanie ako) {
  static constexpr const char* mena[] = {"accepted",  "duplicate",    "bad_request",
                                         "too_large", "rate_limited", "error"};
  podania_.Add({{"outcome", mena[static_cast<int>(ako)]}}).Increment();
}

void Tmetriky::dokaz(bool dokazane, double sekundy, double sekundyCpu, int64_t tiky) {
  dokazy_.Add({{"outcome", dokazane ? "proved" : "refused"}}).Increment();
  sekundy_.Observe(sekundy);
  tiky_.Increment(static_cast<double>(tiky));
  cpu_.Increment(sekundyCpu);
}

std::string Tmetriky::text(const std::optional<Tpocty>& pocty, int64_t teraz) {
  databaza_.Set(pocty ? 1 : 0);
  if (pocty) {
    polozky_.Add({{"status", "pending"}}).Set(static_cast<double>(pocty->cakajuce));
    polozky_.Add({{"status", "proved"}}).Set(static_cast<double>(pocty->dokazane));
    polozky_.Add({{"status", "refused"}}).Set(static_cast<double>(pocty->odmietnute));
    najstarsie_.Set(pocty->najstarsie > 0
                        ? static_cast<double>(std::max<int64_t>(0, teraz - pocty->najstarsie)) /
                              1000
                        : 0);
  }
  if (otvorene_) otvoreneSpojenia_.Set(static_cast<double>(otvorene_()));
  pamat_.Set(static_cast<double>(rezidentnaPamat()));
  return prometheus::TextSerializer().Serialize(register_->Collect());
}
