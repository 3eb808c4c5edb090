// nauvik-server's HTTP figures (make server-bench-http), on loopback: requests on one kept-alive
// connection and on a new connection each, and a normal client's latency while many slow
// clients trickle their headers in a byte a second. Given other builds with --server, it
// measures each in turn in the same run, so a before and an after stand side by side.
//
//   nauvik-server-meranie-http [--server PATH]... [--requests N] [--slow N] [--slow-seconds S]
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "tests/server/pomocky.h"
#include "tests/server/surove.h"

namespace {

using hodiny = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(hodiny::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double percentil(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

const std::string poziadavka(const std::string& cesta) {
  return "GET " + cesta + " HTTP/1.1\r\nHost: meranie\r\n\r\n";
}

struct Casy {
  std::vector<double> ms;
  size_t chyby = 0;
};

// Requests in turn on kept-alive connections (a new one when the server closes one), or each
// on a new connection.
Casy poziadavky(int port, size_t pocet, bool udrzat) {
  Casy c;
  std::unique_ptr<TsuroveSpojenie> s;
  for (size_t i = 0; i < pocet; ++i) {
    const auto z = hodiny::now();
    if (!s || !udrzat) s = std::make_unique<TsuroveSpojenie>(port);
    const std::string odpoved =
        s->posli(poziadavka(i % 2 ? "/healthz" : "/api/v1/scores?limit=10")) ? s->odpoved(5s) : "";
    c.ms.push_back(ms(hodiny::now() - z));
    if (statusOdpovede(odpoved) != 200) {
      ++c.chyby;
      s.reset();
    } else if (odpoved.find("Connection: close") != std::string::npos) {
      s.reset();
    }
  }
  return c;
}

struct Utok {
  Casy normalny;
  size_t otvorenych = 0;  // slow connections made in all
  size_t zatvorenych = 0;
  double zatvoreneMedian = 0, zatvoreneMax = 0;  // seconds from a connection's start to its end
  size_t odpovedanych = 0;  // slow connections that got an answer (none should)
};

// pomalych connections each sending one byte of a header a second for `sekund` seconds (one
// that the server closes is made again), while a normal client asks /healthz and the table
// every 100 ms.
Utok pomaliKlienti(int port, size_t pomalych, int sekund) {
  Utok u;
  std::atomic<bool> koniec{false};
  std::thread normalny([&] {
    std::unique_ptr<TsuroveSpojenie> s;
    for (size_t i = 0; !koniec; ++i) {
      const auto z = hodiny::now();
      std::string odpoved;
      try {
        if (!s) s = std::make_unique<TsuroveSpojenie>(port);
        if (s->posli(poziadavka(i % 2 ? "/healthz" : "/api/v1/scores"))) odpoved = s->odpoved(5s);
      } catch (const std::exception&) {
      }
      u.normalny.ms.push_back(ms(hodiny::now() - z));
      if (statusOdpovede(odpoved) != 200) {
        ++u.normalny.chyby;
        s.reset();
      } else if (odpoved.find("Connection: close") != std::string::npos) {
        s.reset();
      }
      std::this_thread::sleep_until(z + 100ms);
    }
  });
  const std::string text =
      "GET /api/v1/scores HTTP/1.1\r\nHost: meranie\r\nX-Pomaly: " + std::string(200, 'x') +
      "\r\n\r\n";
  struct Pomaly {
    std::unique_ptr<TsuroveSpojenie> s;
    hodiny::time_point od;
    size_t poslane = 0;
  };
  std::vector<Pomaly> p(pomalych);
  std::vector<double> zatvorene;
  const auto koniecUtoku = hodiny::now() + std::chrono::seconds(sekund);
  while (hodiny::now() < koniecUtoku) {
    const auto kolo = hodiny::now();
    for (Pomaly& x : p) {
      if (x.s) {
        pollfd f{x.s->fd(), POLLIN, 0};
        if (poll(&f, 1, 0) > 0) {
          if (!x.s->vsetko(0ms).empty()) ++u.odpovedanych;
          zatvorene.push_back(std::chrono::duration<double>(hodiny::now() - x.od).count());
          x.s.reset();
        }
      }
      if (!x.s) {
        try {
          x.s = std::make_unique<TsuroveSpojenie>(port);
        } catch (const std::exception&) {
          continue;
        }
        x.od = hodiny::now();
        x.poslane = 0;
        ++u.otvorenych;
      }
      x.s->posli(std::string(1, text[std::min(x.poslane++, text.size() - 5)]));
    }
    // Until the next byte is due, each close is seen as it comes.
    for (;;) {
      const int zostava = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(kolo + 1s - hodiny::now()).count());
      if (zostava <= 0) break;
      std::vector<pollfd> f;
      std::vector<Pomaly*> kto;
      for (Pomaly& x : p) {
        if (!x.s) continue;
        f.push_back({x.s->fd(), POLLIN, 0});
        kto.push_back(&x);
      }
      if (poll(f.data(), f.size(), zostava) <= 0) continue;
      for (size_t i = 0; i < f.size(); ++i) {
        if (f[i].revents == 0) continue;
        if (!kto[i]->s->vsetko(0ms).empty()) ++u.odpovedanych;
        zatvorene.push_back(std::chrono::duration<double>(hodiny::now() - kto[i]->od).count());
        kto[i]->s.reset();
      }
    }
  }
  koniec = true;
  normalny.join();
  u.zatvorenych = zatvorene.size();
  u.zatvoreneMedian = percentil(zatvorene, 0.5);
  u.zatvoreneMax = percentil(zatvorene, 1.0);
  return u;
}

// Whether the program knows an option (an older build may not).
bool pozna(const std::string& program, const std::string& volba) {
  const std::string prikaz = program + " --help";
  FILE* f = popen(prikaz.c_str(), "r");
  if (f == nullptr) return false;
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  pclose(f);
  return text.find(volba) != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> programy;
  size_t pocet = 1000, pomalych = 1000;
  int sekund = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string v = argv[i];
    if (v == "--server" && i + 1 < argc) {
      programy.push_back(argv[++i]);
    } else if (v == "--requests" && i + 1 < argc) {
      pocet = std::stoul(argv[++i]);
    } else if (v == "--slow" && i + 1 < argc) {
      pomalych = std::stoul(argv[++i]);
    } else if (v == "--slow-seconds" && i + 1 < argc) {
      sekund = std::stoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: nauvik-server-meranie-http [--server PATH]... [--requests N] "
                   "[--slow N] [--slow-seconds S]\n");
      return 2;
    }
  }
  programy.push_back(programServera());
  // Every slow connection is a file descriptor here and one in the server.
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < pomalych + 100) {
    std::fprintf(stderr, "the open-file limit (%llu) is below %zu slow connections: ulimit -n\n",
                 static_cast<unsigned long long>(limit.rlim_cur), pomalych);
    return 1;
  }
  std::printf("nauvik-server HTTP figures, %u cores; each line one build, measured in turn\n",
              std::max(1u, std::thread::hardware_concurrency()));
  for (const std::string& program : programy) {
    TdocasnyPriecinok priecinok;
    std::vector<std::string> volby = {"--workers", "1", "--rate", "0"};
    if (pozna(program, "--max-per-address")) volby.insert(volby.end(), {"--max-per-address", "0"});
    Tserver server(priecinok.cesta() + "/meranie.sqlite", volby, priecinok.cesta() + "/log",
                   program);
    std::printf("\n%s\n", program.c_str());
    const Casy udrzane = poziadavky(server.port(), pocet, true);
    std::printf(
        "  %zu requests on kept-alive connections: median %.2f ms, 99th percentile %.2f ms"
        ", %zu faults\n",
        pocet, percentil(udrzane.ms, 0.5), percentil(udrzane.ms, 0.99), udrzane.chyby);
    const Casy nove = poziadavky(server.port(), pocet, false);
    std::printf(
        "  %zu requests on a new connection each: median %.2f ms, 99th percentile %.2f ms"
        ", %zu faults\n",
        pocet, percentil(nove.ms, 0.5), percentil(nove.ms, 0.99), nove.chyby);
    std::fflush(stdout);
    if (pomalych == 0) continue;
    const Utok u = pomaliKlienti(server.port(), pomalych, sekund);
    std::printf(
        "  %zu slow clients for %d s (%zu connections made, %zu closed by the server, "
        "%.1f s median and %.1f s longest from start to close, %zu answered)\n",
        pomalych, sekund, u.otvorenych, u.zatvorenych, u.zatvoreneMedian, u.zatvoreneMax,
        u.odpovedanych);
    std::printf(
        "    the normal client meanwhile: %zu requests, median %.2f ms, 99th percentile "
        "%.2f ms, %zu faults\n",
        u.normalny.ms.size(), percentil(u.normalny.ms, 0.5), percentil(u.normalny.ms, 0.99),
        u.normalny.chyby);
    std::fflush(stdout);
  }
  return 0;
}
