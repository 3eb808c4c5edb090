#include "server/metriky.h"

#include <prometheus/text_serializer.h>

#include "server/ulozisko.h"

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
                   .Add({}, prometheus::Histogram::BucketBoundaries{0.01, 0.03, 0.1, 0.3, 1, 3,
                                                                     10, 30, 100})),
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
                   .Register(*register_)) {
  // Every label value exists from the start, so a rate over it is defined at zero too.
  for (const char* ako : {"accepted", "duplicate", "bad_request", "too_large", "rate_limited",
                          "error"}) {
    podania_.Add({{"outcome", ako}});
  }
  for (const char* ako : {"proved", "refused"}) dokazy_.Add({{"outcome", ako}});
}

void Tmetriky::podanie(Podanie ako) {
  static constexpr const char* mena[] = {"accepted",     "duplicate",    "bad_request",
                                         "too_large",    "rate_limited", "error"};
  podania_.Add({{"outcome", mena[static_cast<int>(ako)]}}).Increment();
}

void Tmetriky::dokaz(bool dokazane, double sekundy, double sekundyCpu, int64_t tiky) {
  dokazy_.Add({{"outcome", dokazane ? "proved" : "refused"}}).Increment();
  sekundy_.Observe(sekundy);
  tiky_.Increment(static_cast<double>(tiky));
  cpu_.Increment(sekundyCpu);
}

std::string Tmetriky::text(const Tpocty& pocty) {
  polozky_.Add({{"status", "pending"}}).Set(static_cast<double>(pocty.cakajuce));
  polozky_.Add({{"status", "proved"}}).Set(static_cast<double>(pocty.dokazane));
  polozky_.Add({{"status", "refused"}}).Set(static_cast<double>(pocty.odmietnute));
  return prometheus::TextSerializer().Serialize(register_->Collect());
}
