// nauvik-server: the world's score table. Takes scores with their games' replays, proves each by
// playing it, and serves the proved ones.
//
//   nauvik-server [--listen ADDR:PORT] [--database FILE|postgresql://...] [--workers N] ...
//   (nauvik-server --help lists every option)

#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/api.h"
#include "server/metriky.h"
#include "server/obmedzenie.h"
#include "server/overovanie.h"
#include "server/ulozisko.h"

namespace {

constexpr const char* pomoc =
    "usage: nauvik-server [options]\n"
    "  --listen ADDR:PORT    where to listen (default 127.0.0.1:8077; port 0: any free one)\n"
    "  --database URL        a SQLite file, or postgresql://user@host/db (default\n"
    "                        $XDG_DATA_HOME/nauvik-server/skore.sqlite)\n"
    "  --workers N           proving threads (default: one per core; 0: take scores only)\n"
    "  --budget-ticks N      the longest game proved, in ticks (default 1000000)\n"
    "  --budget-cpu S        CPU seconds one proof may take (default 60)\n"
    "  --lease S             seconds a claim on a submission holds (default 60)\n"
    "  --rate N              submissions a minute from one address, N at once (default 10;\n"
    "                        0: no limit)\n"
    "  --proxy ADDR          a trusted reverse proxy: its X-Forwarded-For names the client\n"
    "                        (may be given more than once)\n"
    "  --http-threads N      threads answering requests (default 16)\n"
    "  --client-timeout S    seconds a client may stay silent mid-request (default 5)\n"
    "  --web DIR             serve the browser game (make web's build-web/stranka) at /hra/;\n"
    "                        the leaderboard's names then open their replays in it\n"
    "  --game URL            the browser game the leaderboard links to, when it is elsewhere\n"
    "  --public-url URL      this server as that game's page reaches it (default: same host)\n"
    "  --name NAME           this server's name in its claims (default host:pid)\n";

struct Volby {
  std::string adresa = "127.0.0.1";
  int port = 8077;
  std::string databaza;
  size_t vlakna = std::max(1u, std::thread::hardware_concurrency());
  Trozpocet rozpocet;
  double najom = 60;
  double zaMinutu = 10;
  size_t vlaknaHttp = 16;
  double casKlienta = 5;
  TnastaveniaApi api;
  std::string web;
  std::string meno;
};

// cpp-httplib 0.11 listens with a queue of 5 connections not yet accepted: a burst of clients
// connecting at once, on a busy machine, overflows it and a connection is lost. Linux takes a
// second listen() on the bound socket as a new length for the queue.
class TserverHttp : public httplib::Server {
 public:
  void dlhsiaFronta() { ::listen(svr_sock_, SOMAXCONN); }
};

bool cislo(const char* text, double od, double po, double& hodnota) {
  const char* koniec = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, koniec, hodnota);
  return ec == std::errc() && p == koniec && hodnota >= od && hodnota <= po;
}

// Reads ADDR:PORT or [IPv6]:PORT.
bool citajAdresu(const std::string& text, std::string& adresa, int& port) {
  const size_t dvojbodka = text.rfind(':');
  if (dvojbodka == std::string::npos || dvojbodka == 0) return false;
  adresa = text.substr(0, dvojbodka);
  if (adresa.size() >= 2 && adresa.front() == '[' && adresa.back() == ']')
    adresa = adresa.substr(1, adresa.size() - 2);
  double p = 0;
  if (!cislo(text.c_str() + dvojbodka + 1, 0, 65535, p) || p != static_cast<int>(p)) return false;
  port = static_cast<int>(p);
  return !adresa.empty();
}

bool citajVolby(int argc, char** argv, Volby& v) {
  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    if (volba == "--help" || volba == "-h") {
      std::fputs(pomoc, stdout);
      std::exit(0);
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "nauvik-server: unknown or incomplete option '%s'\n%s", argv[i], pomoc);
      return false;
    }
    const char* hodnota = argv[++i];
    double d = 0;
    auto zle = [&](const char* co) {
      std::fprintf(stderr, "nauvik-server: %s needs %s, not '%s'\n", volba.c_str(), co, hodnota);
      return false;
    };
    if (volba == "--listen") {
      if (!citajAdresu(hodnota, v.adresa, v.port)) return zle("ADDR:PORT");
    } else if (volba == "--database") {
      v.databaza = hodnota;
    } else if (volba == "--workers") {
      if (!cislo(hodnota, 0, 1024, d) || d != static_cast<size_t>(d)) return zle("0 to 1024");
      v.vlakna = static_cast<size_t>(d);
    } else if (volba == "--budget-ticks") {
      if (!cislo(hodnota, 1, 1e12, d) || d != static_cast<int64_t>(d)) return zle("a count");
      v.rozpocet.tiky = static_cast<int64_t>(d);
    } else if (volba == "--budget-cpu") {
      if (!cislo(hodnota, 0.001, 1e6, d)) return zle("seconds");
      v.rozpocet.sekundyCpu = d;
    } else if (volba == "--lease") {
      if (!cislo(hodnota, 0.1, 1e6, d)) return zle("seconds");
      v.najom = d;
    } else if (volba == "--rate") {
      if (!cislo(hodnota, 0, 1e9, d)) return zle("a number of 0 or more");
      v.zaMinutu = d;
    } else if (volba == "--proxy") {
      v.api.proxy.push_back(hodnota);
    } else if (volba == "--http-threads") {
      if (!cislo(hodnota, 1, 1024, d) || d != static_cast<size_t>(d)) return zle("1 to 1024");
      v.vlaknaHttp = static_cast<size_t>(d);
    } else if (volba == "--client-timeout") {
      if (!cislo(hodnota, 0.1, 3600, d)) return zle("seconds");
      v.casKlienta = d;
    } else if (volba == "--game") {
      v.api.hra = hodnota;
    } else if (volba == "--public-url") {
      v.api.verejnaAdresa = hodnota;
      while (!v.api.verejnaAdresa.empty() && v.api.verejnaAdresa.back() == '/')
        v.api.verejnaAdresa.pop_back();
    } else if (volba == "--web") {
      v.web = hodnota;
    } else if (volba == "--name") {
      v.meno = hodnota;
    } else {
      std::fprintf(stderr, "nauvik-server: unknown option '%s'\n%s", argv[i - 1], pomoc);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Volby volby;
  if (!citajVolby(argc, argv, volby)) return 2;

  // SIGINT and SIGTERM are taken by one thread that stops the server; a client that goes away
  // mid-answer must not end the process.
  sigset_t signaly;
  sigemptyset(&signaly);
  sigaddset(&signaly, SIGINT);
  sigaddset(&signaly, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaly, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<Tulozisko> ulozisko;
  std::string popisUloziska;
  try {
    if (volby.databaza.empty()) volby.databaza = predvolenaDatabaza();
    ulozisko = std::make_unique<Tulozisko>(volby.databaza, volby.vlakna + volby.vlaknaHttp);
    popisUloziska = ulozisko->postgres() ? "PostgreSQL" : "SQLite " + volby.databaza;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nauvik-server: %s\n", e.what());
    return 1;
  }

  TserverHttp server;
  const size_t vlaknaHttp = volby.vlaknaHttp;
  server.new_task_queue = [vlaknaHttp] { return new httplib::ThreadPool(vlaknaHttp); };
  // A slow or silent client is dropped instead of holding a thread.
  const auto casKlienta = std::chrono::milliseconds(static_cast<int64_t>(volby.casKlienta * 1000));
  server.set_read_timeout(casKlienta);
  server.set_write_timeout(casKlienta);
  server.set_keep_alive_timeout(std::max<time_t>(1, static_cast<time_t>(volby.casKlienta)));
  server.set_keep_alive_max_count(100);
  if (!volby.web.empty()) {
    if (!server.set_mount_point("/hra", volby.web)) {
      std::fprintf(stderr, "nauvik-server: --web %s: not a folder\n", volby.web.c_str());
      return 2;
    }
    if (volby.api.hra.empty()) volby.api.hra = "/hra/";
    // The page served here names this server as its default for world scores, over the copy
    // in DIR (which names none).
    const std::string svet =
        nlohmann::json{
            {"verzia", 1},
            {"server", volby.api.verejnaAdresa.empty() ? "/" : volby.api.verejnaAdresa + "/"}}
            .dump() +
        "\n";
    const auto podajSvet = [svet](httplib::Response& res) {
      res.set_header("Cache-Control", "no-cache");
      res.set_content(svet, "application/json");
    };
    server.set_file_request_handler(
        [podajSvet](const httplib::Request& req, httplib::Response& res) {
          if (req.path == "/hra/svet.json") podajSvet(res);
        });
    server.Get("/hra/svet.json",
               [podajSvet](const httplib::Request&, httplib::Response& res) { podajSvet(res); });
  }

  Tmetriky metriky;
  Tobmedzenie obmedzenie(volby.zaMinutu, volby.zaMinutu);
  if (volby.meno.empty()) {
    char stroj[256] = {};
    gethostname(stroj, sizeof stroj - 1);
    volby.meno = std::string(stroj) + ":" + std::to_string(getpid());
  }
  TnastaveniaOverovania nastavenia;
  nastavenia.vlakna = volby.vlakna;
  nastavenia.rozpocet = volby.rozpocet;
  nastavenia.najom = std::chrono::milliseconds(static_cast<int64_t>(volby.najom * 1000));
  nastavenia.cakanie = std::min(nastavenia.cakanie, nastavenia.najom / 2);
  nastavenia.drzitel = volby.meno;
  std::optional<Toverovatelia> overovatelia;
  if (volby.vlakna > 0) overovatelia.emplace(*ulozisko, metriky, nastavenia);
  nastavApi(server, *ulozisko, metriky, obmedzenie, overovatelia ? &*overovatelia : nullptr,
            volby.api);

  int port = volby.port;
  if (port == 0) {
    port = server.bind_to_any_port(volby.adresa);
  } else if (!server.bind_to_port(volby.adresa, port)) {
    port = -1;
  }
  if (port < 0) {
    std::fprintf(stderr, "nauvik-server: cannot listen on %s:%d: %s\n", volby.adresa.c_str(),
                 volby.port, std::strerror(errno));
    return 1;
  }
  server.dlhsiaFronta();
  const bool ipv6 = volby.adresa.find(':') != std::string::npos;
  std::printf("nauvik-server: listening on http://%s%s%s:%d/ (%s, %zu workers, as %s)\n",
              ipv6 ? "[" : "", volby.adresa.c_str(), ipv6 ? "]" : "", port, popisUloziska.c_str(),
              volby.vlakna, volby.meno.c_str());
  std::fflush(stdout);

  std::thread strazca([&] {
    int signal = 0;
    sigwait(&signaly, &signal);
    server.stop();
  });
  const bool ok = server.listen_after_bind();
  if (!ok) {
    // listen ended by itself: wake the watcher so it can be joined.
    pthread_kill(strazca.native_handle(), SIGTERM);
  }
  strazca.join();
  overovatelia.reset();  // unfinished proofs give their claims back
  std::printf("nauvik-server: stopped\n");
  return 0;
}
