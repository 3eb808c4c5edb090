// nauvik-server: the world's score table. Takes scores with their games' replays, proves each by
// playing it, and serves the proved ones.
//
//   nauvik-server [--listen ADDR:PORT] [--database FILE|postgresql://...] [--workers N] ...
//   (nauvik-server --help lists every option)

#include <signal.h>
#include <sys/resource.h>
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
#include "server/hlasenia.h"
#include "server/metriky.h"
#include "server/obmedzenie.h"
#include "server/overovanie.h"
#include "server/pristup.h"
#include "server/server_http.h"
#include "server/smerovac.h"
#include "server/ulozisko.h"

namespace {

// Printed whole to stdout for --help, and to stderr after an option that is unknown or lacks its
// value. The defaults are written out by hand, so a change to one in Volby has to be repeated
// here.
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
    "  --http-threads N      threads running the routes, where the database is waited for\n"
    "                        (default 16)\n"
    "  --io-threads N        threads reading requests and writing answers (default 1)\n"
    "  --client-timeout S    seconds a request's header may take, and a kept-alive\n"
    "                        connection may idle (default 5)\n"
    "  --min-rate B          bytes a second a body or an answer must move at, after\n"
    "                        the first --client-timeout seconds (default 8192)\n"
    "  --max-connections N   connections open at once (default 10000; 0: no cap)\n"
    "  --max-per-address N   connections open from one address, a trusted proxy's\n"
    "                        spared (default 100; 0: no cap)\n"
    "  --web DIR             serve the browser game (make web's build-web/stranka) at /hra/;\n"
    "                        the leaderboard's names then open their replays in it\n"
    "  --game URL            the browser game the leaderboard links to, when it is elsewhere\n"
    "  --public-url URL      this server as that game's page reaches it (default: same host)\n"
    "  --name NAME           this server's name in its claims (default host:pid); give a\n"
    "                        stable one, and a restarted server takes back its claims at once\n"
    "  --metrics-listen ADDR:PORT  serve /metrics there instead of on --listen\n";

// What the command line may set, with the value each option has when it is not given. An empty
// databaza or meno is filled in by main, and an empty api.hra too when --web is given.
struct Volby {
  std::string adresa = "127.0.0.1";
  int port = 8077;
  std::string databaza;
  // hardware_concurrency() may answer 0 when the number of cores is not known; that would mean no
  // proving at all, so at least one worker is kept.
  size_t vlakna = std::max(1u, std::thread::hardware_concurrency());
  Trozpocet rozpocet;
  double najom = 60;
  double zaMinutu = 10;
  size_t vlaknaHttp = 16;
  size_t vlaknaIo = 1;
  double casKlienta = 5;
  double rychlost = 8192;
  size_t spojenia = 10'000;
  size_t zAdresy = 100;
  TnastaveniaApi api;
  std::string web;
  std::string meno;
  std::string adresaMetrik;  // "": /metrics on the main address
  int portMetrik = 0;
};

// True only if the whole text is one number from od to po, both included. "12x" fails because
// reading stops before its end, an empty text because there is nothing to read, and NaN because it
// compares false with both bounds. hodnota may be changed even when the answer is false.
bool cislo(const char* text, double od, double po, double& hodnota) {
  const char* koniec = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, koniec, hodnota);
  return ec == std::errc() && p == koniec && hodnota >= od && hodnota <= po;
}

// Reads ADDR:PORT or [IPv6]:PORT.
bool citajAdresu(const std::string& text, std::string& adresa, int& port) {
  // The last colon divides address from port, since an IPv6 address holds colons of its own:
  // "[::1]:8077" gives "[::1]" and 8077, and the brackets then go.
  const size_t dvojbodka = text.rfind(':');
  if (dvojbodka == std::string::npos || dvojbodka == 0) return false;
  adresa = text.substr(0, dvojbodka);
  if (adresa.size() >= 2 && adresa.front() == '[' && adresa.back() == ']')
    adresa = adresa.substr(1, adresa.size() - 2);
  double p = 0;
  // The port is read as a double, so 80.5 would pass the range and is refused for differing from
  // its whole part. The range is checked first, which keeps the cast within what an int holds.
  if (!cislo(text.c_str() + dvojbodka + 1, 0, 65535, p) || p != static_cast<int>(p)) return false;
  port = static_cast<int>(p);
  // "[]:80" gets this far with nothing between its brackets.
  return !adresa.empty();
}

// Options come in pairs of name and value, apart from --help, which ends the process here before
// anything is opened. A repeated option overwrites its earlier value; --proxy adds to a list
// instead. On false the reason is already on stderr.
bool citajVolby(int argc, char** argv, Volby& v) {
  for (int i = 1; i < argc; ++i) {
    const std::string volba = argv[i];
    if (volba == "--help" || volba == "-h") {
      std::fputs(pomoc, stdout);
      std::exit(0);
    }
    // An unknown option in the last place ends here too, before its name is looked at, hence the
    // wording that covers both cases.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "nauvik-server: unknown or incomplete option '%s'\n%s", argv[i], pomoc);
      return false;
    }
    // The next argument is the value whatever it looks like: "--web --name" asks for a folder
    // called "--name".
    const char* hodnota = argv[++i];
    double d = 0;
    // Gives false so that a branch can report and stop reading in a single return.
    auto zle = [&](const char* co) {
      std::fprintf(stderr, "nauvik-server: %s needs %s, not '%s'\n", volba.c_str(), co, hodnota);
      return false;
    };
    if (volba == "--listen") {
      if (!citajAdresu(hodnota, v.adresa, v.port)) return zle("ADDR:PORT");
    } else if (volba == "--metrics-listen") {
      if (!citajAdresu(hodnota, v.adresaMetrik, v.portMetrik)) return zle("ADDR:PORT");
    } else if (volba == "--database") {
      v.databaza = hodnota;
    } else if (volba == "--workers") {
      // The counts are read as doubles too: 1e3 is taken as 1000, while 1.5 differs from its cast
      // and is refused. The range has to be checked before the cast, because casting a negative or
      // too large double is undefined.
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
    } else if (volba == "--io-threads") {
      if (!cislo(hodnota, 1, 64, d) || d != static_cast<size_t>(d)) return zle("1 to 64");
      v.vlaknaIo = static_cast<size_t>(d);
    } else if (volba == "--client-timeout") {
      if (!cislo(hodnota, 0.1, 3600, d)) return zle("seconds");
      v.casKlienta = d;
    } else if (volba == "--min-rate") {
      if (!cislo(hodnota, 1, 1e12, d)) return zle("bytes a second");
      v.rychlost = d;
    } else if (volba == "--max-connections") {
      if (!cislo(hodnota, 0, 1e7, d) || d != static_cast<size_t>(d)) return zle("a count");
      v.spojenia = static_cast<size_t>(d);
    } else if (volba == "--max-per-address") {
      if (!cislo(hodnota, 0, 1e7, d) || d != static_cast<size_t>(d)) return zle("a count");
      v.zAdresy = static_cast<size_t>(d);
    } else if (volba == "--game") {
      v.api.hra = hodnota;
    } else if (volba == "--public-url") {
      v.api.verejnaAdresa = hodnota;
      // Trailing slashes go because main appends one of its own when it writes svet.json; "host//"
      // becomes "host".
      while (!v.api.verejnaAdresa.empty() && v.api.verejnaAdresa.back() == '/')
        v.api.verejnaAdresa.pop_back();
    } else if (volba == "--web") {
      v.web = hodnota;
    } else if (volba == "--name") {
      v.meno = hodnota;
    } else {
      // i already stands on the value, so the option's name is one back.
      std::fprintf(stderr, "nauvik-server: unknown option '%s'\n%s", argv[i - 1], pomoc);
      return false;
    }
  }
  return true;
}

// Each connection is a file descriptor: the soft limit is raised as far as the hard one allows,
// and the cap on connections kept below it with room for the database and the files served.
size_t spojeniaVLimite(size_t chcene, size_t ine) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return chcene;
  if (limit.rlim_cur < limit.rlim_max) {
    // A process may raise its soft limit up to the hard one without privileges. The limit is read
    // back after the attempt, so the sums below use the one in force whether or not the raise
    // succeeded.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur == RLIM_INFINITY) return chcene;
  // main passes the proving and route threads together as ine. With a limit of 1024, 8 workers and
  // 16 route threads, 88 descriptors are set aside and 936 connections remain.
  const size_t rezerva = ine + 64;
  // The values are unsigned, so a limit below the reserve would wrap around to a huge number. The
  // fallback is 1 and not 0, because 0 stands for no cap.
  const size_t mozne = limit.rlim_cur > rezerva ? limit.rlim_cur - rezerva : 1;
  // A wish for no cap (0) does not return here: under a finite limit it becomes the largest number
  // that fits, and is logged like a wish that was too high.
  if (chcene != 0 && chcene <= mozne) return chcene;
  hlas("at most " + std::to_string(mozne) + " connections: the limit of open files is " +
       std::to_string(limit.rlim_cur) + " (raise it with ulimit -n or LimitNOFILE=)");
  return mozne;
}

}  // namespace

// Ends with 2 for bad options or a --web that is no folder, 1 when the database or a listening
// address cannot be opened, and 0 after a signal. The order of the locals matters: the servers are
// declared after the router, store, metrics and workers they use, and so are destroyed before
// them.
int main(int argc, char** argv) {
  Volby volby;
  if (!citajVolby(argc, argv, volby)) return 2;

  // SIGINT and SIGTERM are waited for by the main thread, which stops the server; a client that
  // goes away mid-answer must not end the process.
  sigset_t signaly;
  sigemptyset(&signaly);
  sigaddset(&signaly, SIGINT);
  sigaddset(&signaly, SIGTERM);
  // Blocked before any thread is started below, because a new thread inherits the mask of its
  // creator. A thread with these signals unblocked could receive one, and its default action would
  // end the process without the orderly stop.
  pthread_sigmask(SIG_BLOCK, &signaly, nullptr);
  signal(SIGPIPE, SIG_IGN);

  Tmetriky metriky;
  std::unique_ptr<Tulozisko> ulozisko;
  std::string popisUloziska;
  try {
    if (volby.databaza.empty()) volby.databaza = predvolenaDatabaza();
    ulozisko = std::make_unique<Tulozisko>(volby.databaza, volby.vlakna + volby.vlaknaHttp);
    // The startup line says just "PostgreSQL" and leaves out the URL, which may carry a password.
    popisUloziska = ulozisko->postgres() ? "PostgreSQL" : "SQLite " + volby.databaza;
  } catch (const std::exception& e) {
    hlas(e.what());
    return 1;
  }
  ulozisko->priChybe([&metriky](const std::string& druh) { metriky.chybaDatabazy(druh); });

  Tsmerovac smerovac;
  if (!volby.web.empty()) {
    if (!TpriecinokSuborov(volby.web).existuje()) {
      hlas("--web " + volby.web + ": not a folder");
      return 2;
    }
    smerovac.pripoj("/hra", volby.web);
    // An explicit --game wins over the game served here.
    if (volby.api.hra.empty()) volby.api.hra = "/hra/";
    // The page served here names this server as its default for world scores, over the copy
    // in DIR (which names none).
    const std::string svet =
        nlohmann::json{
            {"verzia", 1},
            {"server", volby.api.verejnaAdresa.empty() ? "/" : volby.api.verejnaAdresa + "/"}}
            .dump() +
        "\n";
    // A route comes before the folder's files.
    smerovac.pridaj("GET", "/hra/svet.json", "/hra/svet.json",
                    [svet](const Tpoziadavka&, Todpoved& res) {
                      // With no-cache a browser has to ask again before using its copy, so a
                      // changed --public-url reaches the page after a restart.
                      res.hlavicka("Cache-Control", "no-cache");
                      res.obsah(svet, "application/json");
                    });
  }

  // The rate is also the size of the bucket: at 10 an address may send ten at once, and then one
  // every six seconds.
  Tobmedzenie obmedzenie(volby.zaMinutu, volby.zaMinutu);
  if (volby.meno.empty()) {
    char stroj[256] = {};
    // One byte less than the zeroed buffer is offered, so the name stays terminated even if it is
    // cut. The process number makes the default name differ between runs, which is why only a
    // --name finds its old claims below.
    gethostname(stroj, sizeof stroj - 1);
    volby.meno = std::string(stroj) + ":" + std::to_string(getpid());
  }
  TnastaveniaOverovania nastavenia;
  nastavenia.vlakna = volby.vlakna;
  nastavenia.rozpocet = volby.rozpocet;
  nastavenia.najom = std::chrono::milliseconds(static_cast<int64_t>(volby.najom * 1000));
  // An idle wait is at most half a lease: the usual second stays with a lease of 60 s, while
  // --lease 0.1 brings it down to 50 ms.
  nastavenia.cakanie = std::min(nastavenia.cakanie, nastavenia.najom / 2);
  nastavenia.drzitel = volby.meno;
  std::optional<Toverovatelia> overovatelia;
  if (volby.vlakna > 0) {
    // What this name held when its server died is proved again now, not after its lease.
    try {
      // This has to come before the workers start. They claim under the same name, and a later
      // call would also release what they had just taken.
      if (const int64_t vratene = ulozisko->pustiVlastne(volby.meno); vratene > 0) {
        hlas("took back " + std::to_string(vratene) + " claims held as " + volby.meno);
      }
    } catch (const std::exception& e) {
      hlas(std::string("cannot take back the claims held as ") + volby.meno + ": " + e.what());
    }
    overovatelia.emplace(*ulozisko, metriky, nastavenia);
  }
  volby.api.metrikyInde = !volby.adresaMetrik.empty();
  // With --workers 0 there are no provers and the routes get a null pointer for them.
  nastavApi(smerovac, *ulozisko, metriky, obmedzenie, overovatelia ? &*overovatelia : nullptr,
            volby.api);

  TnastaveniaHttp http;
  http.adresa = volby.adresa;
  http.port = volby.port;
  http.vlakna = volby.vlaknaHttp;
  http.vlaknaIo = volby.vlaknaIo;
  http.casHlavicky = std::chrono::milliseconds(static_cast<int64_t>(volby.casKlienta * 1000));
  http.najmenejBajtovZaSekundu = volby.rychlost;
  http.najviacSpojeni = spojeniaVLimite(volby.spojenia, volby.vlakna + volby.vlaknaHttp);
  http.zAdresy = volby.zAdresy;
  http.proxy = volby.api.proxy;
  // The metrics' own address: a few connections of the scrapers, on one thread.
  Tsmerovac smerovacMetrik;
  nastavMetriky(smerovacMetrik, *ulozisko, metriky);
  // Timeouts, the least rate and the proxies are shared with the main server; the lines below
  // replace the rest. Without --metrics-listen the address stays empty and these settings go
  // unused.
  TnastaveniaHttp httpMetrik = http;
  httpMetrik.adresa = volby.adresaMetrik;
  httpMetrik.port = volby.portMetrik;
  httpMetrik.vlakna = 1;
  httpMetrik.vlaknaIo = 1;
  httpMetrik.najviacSpojeni = 64;
  httpMetrik.zAdresy = 0;
  std::optional<TserverHttp> server, serverMetrik;
  try {
    server.emplace(smerovac, http);
    if (!volby.adresaMetrik.empty()) serverMetrik.emplace(smerovacMetrik, httpMetrik);
  } catch (const std::exception& e) {
    hlas(e.what());
    return 1;
  }
  // The callbacks are set before spusti, so they are in place when the first request is served.
  metriky.spojenia([&server] { return server->otvoreneSpojenia(); });
  // One JSON line a request on standard error, and its count and time in the metrics.
  const std::vector<std::string> proxy = volby.api.proxy;
  server->poPoziadavke([&metriky, proxy](const TkoniecPoziadavky& k) {
    // Requests without a route share the one label "other", which keeps paths made up by clients
    // from each opening a time series.
    metriky.poziadavka(k.trasa.empty() ? "other" : k.trasa, k.status, k.sekundy);
    hlasRiadok(riadokPristupu(k, proxy, terazMs()));
  });
  server->priOdmietnuti(
      [&metriky](bool zAdresy) { metriky.odmietnuteSpojenie(zAdresy ? "address" : "all"); });

  auto adresa = [](const std::string& a, int port) {
    // A colon can only mean IPv6 here, which a URL needs in brackets: "::1" and 8077 give
    // "[::1]:8077".
    const bool ipv6 = a.find(':') != std::string::npos;
    return std::string("http://") + (ipv6 ? "[" : "") + a + (ipv6 ? "]" : "") + ":" +
           std::to_string(port) + "/";
  };
  // The port is asked of the server and not of the options, since port 0 lets the system choose
  // one.
  std::printf("nauvik-server: listening on %s (%s, %zu workers, as %s)\n",
              adresa(volby.adresa, server->port()).c_str(), popisUloziska.c_str(), volby.vlakna,
              volby.meno.c_str());
  if (serverMetrik) {
    std::printf("nauvik-server: metrics on %smetrics\n",
                adresa(volby.adresaMetrik, serverMetrik->port()).c_str());
  }
  // Output to a pipe or file is buffered in full, so without this the lines above could stay
  // unseen until the server stops.
  std::fflush(stdout);
  server->spusti();
  if (serverMetrik) serverMetrik->spusti();

  int prijaty = 0;
  sigwait(&signaly, &prijaty);
  // The servers stop before the workers go, because the routes hold a pointer to the workers and
  // could still use it while requests are being answered.
  server->zastav();
  if (serverMetrik) serverMetrik->zastav();
  overovatelia.reset();  // unfinished proofs give their claims back
  std::printf("nauvik-server: stopped\n");
  return 0;
}
