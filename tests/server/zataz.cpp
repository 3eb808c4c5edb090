// nauvik-server's load test (make server-bench), on loopback only and bounded: 1,000 submissions,
// good and bad, from 20 clients at once, against SQLite and against two servers on one
// PostgreSQL. Checks that none is lost or duplicated and every bad one is refused, and prints the
// figures: submissions accepted a second, submission to proved (median and 99th percentile),
// and the proofs' speed beside nauvik-sim --replay --check in the same run.
//
//   nauvik-server-zataz [--submissions N] [--clients N] [--no-postgres] [--server PATH]
//   (--server: another build of nauvik-server, measured instead of this one's)
#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/spojenie.h"
#include "tests/server/hry.h"
#include "tests/server/pomocky.h"

namespace {

using json = nlohmann::json;
using hodiny = std::chrono::steady_clock;

struct Podanie {
  std::string zaznam;
  bool dobre = false;
  int64_t tiky = 0;
};

// The games, made on all cores: a good game, then now and then a bad copy of one, and now and
// then the same good game again.
std::vector<Podanie> pripravPodania(size_t pocet) {
  const size_t dobrych = pocet * 55 / 100;
  std::vector<Tzaznam> hry(dobrych);
  std::atomic<size_t> dalsi{0};
  std::vector<std::thread> vlakna;
  for (unsigned v = 0; v < std::max(1u, std::thread::hardware_concurrency()); ++v) {
    vlakna.emplace_back([&] {
      for (size_t i; (i = dalsi++) < hry.size();) hry[i] = zahrajHru(static_cast<uint32_t>(50'000 + i));
    });
  }
  for (std::thread& v : vlakna) v.join();

  std::vector<Podanie> podania;
  for (const Tzaznam& z : hry) podania.push_back({zapisZaznam(z), true, z.koniec.tik});
  // The same game sent again: the same entry.
  for (size_t i = 0; podania.size() < pocet * 60 / 100; i += 7) podania.push_back(podania[i % dobrych]);
  for (size_t i = 0; podania.size() < pocet; ++i) {
    std::string z = podania[i % dobrych].zaznam;
    switch (i % 6) {
      case 0:  // a level it never reached: played to the end, then refused
        z.insert(z.rfind(" koniec ") + 8, "9");
        break;
      case 1: {  // another game's start: it goes apart early
        const size_t od = z.find("semienko ") + 9;
        z.replace(od, z.find('\n', od) - od, "7");
        break;
      }
      case 2:  // cut short
        z.erase(z.rfind(" koniec "));
        break;
      case 3:
        z.insert(z.find("\n1 nova\n") + 8, "2 level 5\n");
        break;
      case 4:
        z.replace(z.find("skore 0\n"), 8, "skore 1\n");
        break;
      default:
        z = "not a replay at all " + std::to_string(i);
    }
    podania.push_back({z, false, 0});
  }
  return podania;
}

struct Vysledok {
  double prijateZaSekundu = 0;
  double median = 0, p99 = 0;  // seconds from submission to proved, of the good games
  size_t chyby = 0;
  size_t opakovane = 0;  // requests sent again after no answer
};

double percentil(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Sends every submission from `klientov` threads spread over the servers, waits until none is
// pending, and checks each one's end in the database.
Vysledok zataz(const std::vector<Podanie>& podania, const std::vector<int>& porty, size_t klientov,
               Tspojenie& db) {
  std::vector<std::string> idcka(podania.size());
  std::atomic<size_t> dalsi{0};
  std::atomic<size_t> chyby{0};
  std::atomic<size_t> opakovane{0};
  const auto zaciatok = hodiny::now();
  std::vector<std::thread> vlakna;
  for (size_t k = 0; k < klientov; ++k) {
    vlakna.emplace_back([&, k] {
      httplib::Client klient("127.0.0.1", porty[k % porty.size()]);
      klient.set_keep_alive(true);
      klient.set_read_timeout(60, 0);
      for (size_t i; (i = dalsi++) < podania.size();) {
        const std::string telo =
            json{{"name", "Hrac " + std::to_string(i)}, {"replay", podania[i].zaznam}}.dump();
        // As the games' clients do: a request that got no answer is sent again after a pause;
        // the same replay is the same entry, so nothing is doubled.
        auto r = klient.Post("/api/v1/scores", telo, "application/json");
        for (int pokus = 1; !r && pokus <= 5; ++pokus) {
          std::fprintf(stderr, "submission %zu: no answer (%s), sent again\n", i,
                       httplib::to_string(r.error()).c_str());
          ++opakovane;
          std::this_thread::sleep_for(std::chrono::seconds(pokus));
          r = klient.Post("/api/v1/scores", telo, "application/json");
        }
        if (!r || r->status != 202) {
          std::fprintf(stderr, "submission %zu: %s\n", i, r ? r->body.c_str() : "no answer");
          ++chyby;
          continue;
        }
        idcka[i] = json::parse(r->body)["id"];
      }
    });
  }
  for (std::thread& v : vlakna) v.join();
  const double sekundy = std::chrono::duration<double>(hodiny::now() - zaciatok).count();

  const auto dokedy = hodiny::now() + std::chrono::minutes(20);
  while (hodiny::now() < dokedy &&
         !db.vykonaj("SELECT 1 FROM podania WHERE stav = 'pending' LIMIT 1").riadky.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::map<std::string, std::pair<std::string, double>> vDatabaze;
  for (const Triadok& r : db.vykonaj("SELECT id, stav, overene - podane FROM podania").riadky) {
    vDatabaze[*r[0]] = {*r[1], r[2] ? std::stod(*r[2]) / 1000.0 : -1.0};
  }
  std::map<std::string, bool> rozne;
  for (size_t i = 0; i < podania.size(); ++i) {
    if (!idcka[i].empty()) rozne[idcka[i]] = podania[i].dobre;
  }
  Vysledok v;
  v.prijateZaSekundu = static_cast<double>(podania.size() - chyby) / sekundy;
  if (vDatabaze.size() != rozne.size()) {
    std::fprintf(stderr, "the database holds %zu entries for %zu different submissions\n",
                 vDatabaze.size(), rozne.size());
    ++chyby;
  }
  std::vector<double> casy;
  for (const auto& [id, dobre] : rozne) {
    const auto it = vDatabaze.find(id);
    const std::string stav = it == vDatabaze.end() ? "lost" : it->second.first;
    if (stav != (dobre ? "proved" : "refused")) {
      std::fprintf(stderr, "%s: %s, expected %s\n", id.c_str(), stav.c_str(),
                   dobre ? "proved" : "refused");
      ++chyby;
    }
    if (dobre && it != vDatabaze.end()) casy.push_back(it->second.second);
  }
  v.opakovane = opakovane;
  v.median = percentil(casy, 0.5);
  v.p99 = percentil(casy, 0.99);
  v.chyby = chyby;
  return v;
}

// Submission to proved with nothing else waiting: one game at a time.
std::pair<double, double> jednotlivo(const std::vector<Podanie>& hry, int port, Tspojenie& db) {
  httplib::Client klient("127.0.0.1", port);
  std::vector<double> casy;
  for (const Podanie& p : hry) {
    const auto r = klient.Post("/api/v1/scores", json{{"name", "Sam"}, {"replay", p.zaznam}}.dump(),
                               "application/json");
    if (!r || r->status != 202) continue;
    const std::string id = json::parse(r->body)["id"];
    for (int i = 0; i < 6000; ++i) {
      const TvysledokSql s =
          db.vykonaj("SELECT overene - podane FROM podania WHERE id = $1 AND stav <> 'pending'", {id});
      if (!s.riadky.empty()) {
        casy.push_back(std::stod(*s.riadky[0][0]) / 1000.0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return {percentil(casy, 0.5), percentil(casy, 0.99)};
}

double metrika(const std::string& text, const std::string& meno) {
  const size_t kde = text.find("\n" + meno + " ");
  return kde == std::string::npos ? 0 : std::stod(text.substr(kde + meno.size() + 2));
}

// Ticks a second of one core: nauvik-sim --replay FILE --check on each game in turn, and one
// server with one worker proving the same games, in alternating rounds.
void rychlostDokazov(const std::vector<Podanie>& hry, const std::string& priecinok,
                     const std::string& program) {
  std::vector<std::string> subory;
  int64_t tikov = 0;
  for (size_t i = 0; i < hry.size(); ++i) {
    subory.push_back(priecinok + "/hra" + std::to_string(i) + ".replay");
    std::ofstream(subory.back()) << hry[i].zaznam;
    tikov += hry[i].tiky;
  }
  auto cpuDeti = [] {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
  };
  std::vector<double> sim, server, simCpu, serverCpu;
  for (int kolo = 0; kolo < 3; ++kolo) {
    const auto z = hodiny::now();
    const double cpu = cpuDeti();
    for (const std::string& s : subory) {
      Tproces p({NAUVIK_SIM, "--replay", s, "--check"});
      if (p.pockaj() != 0) std::fprintf(stderr, "nauvik-sim --check refused %s\n", s.c_str());
    }
    sim.push_back(static_cast<double>(tikov) /
                  std::chrono::duration<double>(hodiny::now() - z).count());
    simCpu.push_back(static_cast<double>(tikov) / (cpuDeti() - cpu));

    const std::string db = priecinok + "/rychlost" + std::to_string(kolo) + ".sqlite";
    Tserver srv(db, {"--workers", "1", "--rate", "0"}, priecinok + "/rychlost.log", program);
    auto k = srv.klient();
    for (const Podanie& p : hry) {
      k->Post("/api/v1/scores", json{{"name", "R"}, {"replay", p.zaznam}}.dump(), "application/json");
    }
    std::string m;
    for (int i = 0; i < 6000; ++i) {
      m = k->Get("/metrics")->body;
      if (metrika(m, "nauvik_proofs_total{outcome=\"proved\"}") +
              metrika(m, "nauvik_proofs_total{outcome=\"refused\"}") >= static_cast<double>(hry.size()))
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    server.push_back(metrika(m, "nauvik_proof_ticks_total") / metrika(m, "nauvik_proof_seconds_sum"));
    serverCpu.push_back(metrika(m, "nauvik_proof_ticks_total") /
                        metrika(m, "nauvik_proof_cpu_seconds_total"));
  }
  // A tick a CPU second is what one core does, however busy the machine is with other work;
  // nauvik-sim's includes its start and reading the file, the server's its reading the text.
  const double s = percentil(simCpu, 0.5), v = percentil(serverCpu, 0.5);
  std::printf("proof speed on one core, ticks per CPU second: server %.0f, nauvik-sim --replay "
              "--check %.0f: %.2f of it; by the wall clock %.0f and %.0f (median of 3 alternating "
              "rounds of %zu games, %lld ticks)\n",
              v, s, v / s, percentil(server, 0.5), percentil(sim, 0.5), hry.size(),
              static_cast<long long>(tikov));
}

}  // namespace

int main(int argc, char** argv) {
  size_t pocet = 1000, klientov = 20;
  bool postgres = true;
  std::string program;  // "": this build's server
  for (int i = 1; i < argc; ++i) {
    const std::string v = argv[i];
    if (v == "--submissions" && i + 1 < argc) {
      pocet = std::stoul(argv[++i]);
    } else if (v == "--clients" && i + 1 < argc) {
      klientov = std::stoul(argv[++i]);
    } else if (v == "--no-postgres") {
      postgres = false;
    } else if (v == "--server" && i + 1 < argc) {
      program = argv[++i];
    } else {
      std::fprintf(stderr, "usage: nauvik-server-zataz [--submissions N] [--clients N] [--no-postgres] [--server PATH]\n");
      return 2;
    }
  }
  const unsigned jadra = std::max(1u, std::thread::hardware_concurrency());
  TdocasnyPriecinok priecinok;
  std::printf("nauvik-server load test: %zu submissions from %zu clients, %u cores\n", pocet,
              klientov, jadra);
  const auto z = hodiny::now();
  const std::vector<Podanie> podania = pripravPodania(pocet);
  std::vector<Podanie> hry5000;  // good games of 4,500 to 5,500 ticks
  for (const Podanie& p : podania) {
    if (p.dobre && p.tiky >= 4500 && p.tiky <= 5500 && hry5000.size() < 40) hry5000.push_back(p);
  }
  std::printf("games made in %.1f s; %zu of about 5,000 ticks for the single-game figures\n",
              std::chrono::duration<double>(hodiny::now() - z).count(), hry5000.size());
  size_t chyby = 0;

  {
    const std::string db = priecinok.cesta() + "/zataz.sqlite";
    Tserver server(db, {"--rate", "0"}, priecinok.cesta() + "/sqlite.log", program);
    std::unique_ptr<Tspojenie> spojenie = spojenieSqlite(db);
    const Vysledok v = zataz(podania, {server.port()}, klientov, *spojenie);
    std::printf("SQLite, one server: %.0f submissions accepted/s; submission to proved under "
                "this load: median %.2f s, 99th percentile %.2f s; %zu sent again, %zu faults\n",
                v.prijateZaSekundu, v.median, v.p99, v.opakovane, v.chyby);
    chyby += v.chyby;
    spojenie->vykonaj("DELETE FROM podania");
    const auto [median, p99] = jednotlivo(hry5000, server.port(), *spojenie);
    std::printf("SQLite, one game of about 5,000 ticks at a time: submission to proved median "
                "%.3f s, 99th percentile %.3f s\n", median, p99);
  }
  if (postgres) {
    TpostgresKlaster klaster;
    const std::string w = std::to_string(std::max(1u, jadra / 2));
    Tserver a(klaster.adresa(), {"--rate", "0", "--workers", w}, priecinok.cesta() + "/a.log",
              program);
    Tserver b(klaster.adresa(), {"--rate", "0", "--workers", w}, priecinok.cesta() + "/b.log",
              program);
    std::unique_ptr<Tspojenie> spojenie = spojeniePostgres(klaster.adresa());
    const Vysledok v = zataz(podania, {a.port(), b.port()}, klientov, *spojenie);
    std::printf("PostgreSQL, two servers of %s workers: %.0f submissions accepted/s; submission "
                "to proved under this load: median %.2f s, 99th percentile %.2f s; %zu sent again, "
                "%zu faults\n",
                w.c_str(), v.prijateZaSekundu, v.median, v.p99, v.opakovane, v.chyby);
    chyby += v.chyby;
    spojenie->vykonaj("DELETE FROM podania");
    const auto [median, p99] = jednotlivo(hry5000, a.port(), *spojenie);
    std::printf("PostgreSQL, one game of about 5,000 ticks at a time: submission to proved "
                "median %.3f s, 99th percentile %.3f s\n", median, p99);
  }
  rychlostDokazov(std::vector<Podanie>(hry5000.begin(), hry5000.begin() + std::min<size_t>(hry5000.size(), 20)),
                  priecinok.cesta(), program);
  std::printf("%s\n", chyby == 0 ? "ok: none lost, none duplicated, every bad one refused"
                                 : "FAULTS: see above");
  return chyby == 0 ? 0 : 1;
}
