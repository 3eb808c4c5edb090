/*
 * Runs the proving threads. Each loops in pracuj: it claims a submission from the store for the
 * length of a lease, and dokaz plays it, renews the claim meanwhile and writes the verdict. With
 * nothing to claim it sleeps in cakaj until zobud, the end of its wait or the destructor. The
 * threads share a stop flag and a count of wake-ups; the store and the metrics must outlive them,
 * as the destructor joins them.
 */
#include "server/overovanie.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "server/hlasenia.h"
#include "server/metriky.h"
#include "server/ulozisko.h"

int64_t terazMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Toverovatelia::Toverovatelia(Tulozisko& ulozisko, Tmetriky& metriky,
                             TnastaveniaOverovania nastavenia)
    : ulozisko_(ulozisko), metriky_(metriky), nastavenia_(std::move(nastavenia)) {
  for (size_t i = 0; i < nastavenia_.vlakna; ++i) vlakna_.emplace_back([this] { pracuj(); });
}

Toverovatelia::~Toverovatelia() {
  {
    std::lock_guard z(zamok_);
    // Set under the lock, so a worker between checking the flag and falling asleep cannot miss the
    // notification.
    koniec_ = true;
  }
  budik_.notify_all();
  for (std::thread& v : vlakna_) v.join();
}

void Toverovatelia::zobud() {
  {
    std::lock_guard z(zamok_);
    // Wake-ups are counted, so one sent while all are busy is not lost; more than one per worker
    // would only cause needless looks.
    zobudenia_ = std::min<uint64_t>(zobudenia_ + 1, vlakna_.size());
  }
  budik_.notify_one();
}

void Toverovatelia::cakaj(std::chrono::milliseconds ako) {
  std::unique_lock z(zamok_);
  if (zobudenia_ > 0) {
    --zobudenia_;
    return;
  }
  budik_.wait_for(z, ako, [&] { return koniec_ || zobudenia_ > 0; });
  if (zobudenia_ > 0) --zobudenia_;
}

void Toverovatelia::pracuj() {
  // Proofs are background work: answering players comes first when the cores are busy.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  auto prestavka = nastavenia_.cakanie;
  while (!koniec_) {
    std::optional<Tnarok> narok;
    try {
      const int64_t teraz = terazMs();
      narok = ulozisko_.zober(nastavenia_.drzitel, teraz, teraz + nastavenia_.najom.count());
      prestavka = nastavenia_.cakanie;
    } catch (const std::exception& e) {
      // The database is away: try again later, less often the longer it stays away.
      hlas(std::string("cannot claim a submission: ") + e.what());
      cakaj(prestavka);
      // From a wait of 1 s the pauses go 1, 2, 4, 8, 16 and then 30 s; a claim attempt that does
      // not throw resets them.
      prestavka = std::min(prestavka * 2, std::chrono::milliseconds(30'000));
      continue;
    }
    if (!narok) {
      cakaj(nastavenia_.cakanie);
      continue;
    }
    dokaz(narok->id, narok->zaznam);
  }
}

void Toverovatelia::dokaz(const std::string& id, const std::string& zaznam) {
  using hodiny = std::chrono::steady_clock;
  const auto zaciatok = hodiny::now();
  auto predlzene = zaciatok;
  bool stratene = false;
  const TvysledokDokazu v = dokazPodanie(zaznam, nastavenia_.rozpocet, [&] {
    if (koniec_) return false;
    // A 60 s lease is renewed after 20 s, which leaves time to try again if the database fails.
    // The time is noted before the attempt, so a failure is not repeated at every call.
    if (hodiny::now() - predlzene > nastavenia_.najom / 3) {
      predlzene = hodiny::now();
      try {
        // Another server took the claim after a lease ran out: it proves it, this one stops.
        if (!ulozisko_.predlz(id, nastavenia_.drzitel, terazMs() + nastavenia_.najom.count())) {
          stratene = true;
          return false;
        }
      } catch (const std::exception& e) {
        hlas("cannot renew the claim of " + id + ": " + e.what());
      }
    }
    return true;
  });
  const double sekundy = std::chrono::duration<double>(hodiny::now() - zaciatok).count();
  if (v.stav == TvysledokDokazu::Stav::nedokoncene) {
    // A lost claim belongs to another server and is not given back.
    if (!stratene) {
      try {
        ulozisko_.pusti(id, nastavenia_.drzitel);
      } catch (const std::exception&) {
        // Its lease runs out and another server takes it.
      }
    }
    return;
  }
  const bool dokazane = v.stav == TvysledokDokazu::Stav::dokazane;
  for (int pokus = 0; pokus < 3; ++pokus) {
    try {
      // False means the verdict was not taken: nothing is counted and there is no retry. Only an
      // exception leads to another try.
      if (ulozisko_.uzavri(id, dokazane, v.dovod, nastavenia_.drzitel, terazMs())) {
        metriky_.dokaz(dokazane, sekundy, v.sekundyCpu, v.tiky);
        hlas(id + " " + (dokazane ? stavDokazane : stavOdmietnute) + (dokazane ? "" : ": ") +
             v.dovod);
      }
      return;
    } catch (const std::exception& e) {
      hlas("cannot write the verdict of " + id + ": " + e.what());
      // Waits 500, 1000 and 2000 ms, or less when woken or stopping.
      cakaj(std::chrono::milliseconds(500 << pokus));
    }
  }
  // Left pending: when the lease runs out a server proves it again.
}
