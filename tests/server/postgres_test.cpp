// Two nauvik-servers on one throwaway PostgreSQL cluster: they share the pending submissions, and
// when one is killed with SIGKILL in the middle of a proof the other proves what it held.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "server/spojenie.h"
#include "tests/server/hry.h"
#include "tests/server/pomocky.h"

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// The verdicts a server's log says it wrote: id -> proved or refused.
std::multimap<std::string, std::string> verdiktyVLogu(const std::string& log) {
  static const std::regex riadok("^nauvik-server: ([0-9a-f]{32}) (proved|refused)");
  std::multimap<std::string, std::string> verdikty;
  std::istringstream text(citajSubor(log));
  std::smatch m;
  for (std::string r; std::getline(text, r);) {
    if (std::regex_search(r, m, riadok)) verdikty.emplace(m[1], m[2]);
  }
  return verdikty;
}

TEST(ServerPostgres, TwoServersShareTheWorkAndWhatAKilledOneHeldIsProvedOnceByTheOther) {
  TpostgresKlaster klaster;
  TdocasnyPriecinok priecinok;
  const std::string logA = priecinok.cesta() + "/a.log", logB = priecinok.cesta() + "/b.log";
  const std::vector<std::string> volby = {"--workers", "1", "--lease", "2", "--rate", "0"};
  auto a = std::make_unique<Tserver>(klaster.adresa(), volby, logA);
  std::vector<std::string> volbyB = volby;
  volbyB.insert(volbyB.end(), {"--name", "B"});
  Tserver b(klaster.adresa(), volbyB, logB);

  // Good games and tampered copies, made first and then sent to both servers in turn at once, so
  // that both are busy proving for a while.
  std::vector<std::string> zaznamy;
  for (uint32_t i = 0; i < 32; ++i) {
    zaznamy.push_back(zapisZaznam(zahrajHru(1000 + i)));
    // A level it never reached: played to the end, then refused.
    if (i % 4 == 3) zaznamy.back().insert(zaznamy.back().rfind(" koniec ") + 8, "9");
  }
  std::map<std::string, std::string> ocakavane;  // id -> proved or refused
  for (size_t i = 0; i < zaznamy.size(); ++i) {
    const std::string& zaznam = zaznamy[i];
    const bool dobra = i % 4 != 3;
    auto k = (i % 2 == 0 ? *a : b).klient();
    const auto r = k->Post("/api/v1/scores", json{{"name", "Hrac"}, {"replay", zaznam}}.dump(),
                           "application/json");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 202) << r->body;
    ocakavane[json::parse(r->body)["id"]] = dobra ? "proved" : "refused";
  }
  ASSERT_EQ(ocakavane.size(), zaznamy.size());

  // Once A has written a verdict, it is caught holding a claim and killed in that proof.
  std::unique_ptr<Tspojenie> db = spojeniePostgres(klaster.adresa());
  const std::string drzitelA = "%:" + std::to_string(a->proces().pid());
  std::string drzane;
  const auto dokedy = std::chrono::steady_clock::now() + 60s;
  while (drzane.empty() && std::chrono::steady_clock::now() < dokedy) {
    if (verdiktyVLogu(logA).empty()) {
      std::this_thread::sleep_for(2ms);
      continue;
    }
    const TvysledokSql r = db->vykonaj(
        "SELECT id FROM podania WHERE drzitel LIKE $1 AND stav = 'pending'", {drzitelA});
    if (!r.riadky.empty()) {
      a->proces().signal(SIGKILL);
      drzane = *r.riadky[0][0];
    }
  }
  ASSERT_FALSE(drzane.empty()) << "server A never held a claim";
  EXPECT_EQ(a->proces().pockaj(), 128 + SIGKILL);
  a.reset();
  // The claim outlives its server until the lease runs out.
  const TvysledokSql poZabiti = db->vykonaj("SELECT stav FROM podania WHERE id = $1", {drzane});
  EXPECT_EQ(poZabiti.riadky.at(0).at(0), "pending");

  // B proves everything, A's claim too once its lease has run out.
  auto k = b.klient();
  const auto koniec = std::chrono::steady_clock::now() + 90s;
  while (std::chrono::steady_clock::now() < koniec &&
         !db->vykonaj("SELECT 1 FROM podania WHERE stav = 'pending'").riadky.empty()) {
    std::this_thread::sleep_for(50ms);
  }
  for (const auto& [id, stav] : ocakavane) {
    const json j = json::parse(k->Get("/api/v1/scores/" + id)->body);
    EXPECT_EQ(j["status"], stav) << j.dump();
  }

  // Every submission ended exactly once, by one of the two, as the database says.
  std::multimap<std::string, std::string> verdikty = verdiktyVLogu(logA);
  verdikty.merge(verdiktyVLogu(logB));
  EXPECT_EQ(verdikty.size(), ocakavane.size());
  for (const auto& [id, stav] : ocakavane) {
    EXPECT_EQ(verdikty.count(id), 1u) << id;
    if (verdikty.count(id) == 1) {
      EXPECT_EQ(verdikty.find(id)->second, stav) << id;
    }
  }
  const TvysledokSql drzaneNakoniec =
      db->vykonaj("SELECT overil, pokusy, drzitel FROM podania WHERE id = $1", {drzane});
  EXPECT_EQ(drzaneNakoniec.riadky.at(0).at(0), "B");
  EXPECT_EQ(drzaneNakoniec.riadky.at(0).at(1), "2");
  EXPECT_FALSE(drzaneNakoniec.riadky.at(0).at(2).has_value());
  EXPECT_GT(verdiktyVLogu(logA).size(), 0u);
}

// PostgreSQL gone while the server runs: each fault one line that names the database, counted
// by its kind, and /metrics still answers, saying the database is down.
TEST(ServerPostgres, ADatabaseThatWentAwayIsReportedOnOneLineAndInTheMetrics) {
  TpostgresKlaster klaster;
  TdocasnyPriecinok priecinok;
  const std::string log = priecinok.cesta() + "/server.log";
  Tserver server(klaster.adresa(), {"--workers", "1"}, log);
  auto k = server.klient();
  ASSERT_EQ(k->Get("/healthz")->status, 200);
  klaster.zastav();
  EXPECT_EQ(k->Get("/healthz")->status, 503);
  EXPECT_EQ(k->Get("/api/v1/scores")->status, 503);
  std::this_thread::sleep_for(1500ms);  // the worker tries to claim meanwhile
  const auto metriky = k->Get("/metrics");
  ASSERT_TRUE(metriky);
  EXPECT_EQ(metriky->status, 200);
  EXPECT_NE(metriky->body.find("\nnauvik_database_up 0\n"), std::string::npos) << metriky->body;
  EXPECT_EQ(metriky->body.find("nauvik_database_errors_total{kind=\"connection\"} 0\n"),
            std::string::npos)
      << metriky->body;

  std::istringstream text(citajSubor(log));
  size_t oDatabaze = 0;
  for (std::string r; std::getline(text, r);) {
    if (!r.empty() && r[0] == '{') continue;  // the access log
    EXPECT_EQ(r.rfind("nauvik-server: ", 0), 0u) << "a line of its own: '" << r << "'";
    if (r.find("PostgreSQL " + klaster.adresa() + ": ") != std::string::npos) ++oDatabaze;
  }
  EXPECT_GE(oDatabaze, 2u) << citajSubor(log);
}

}  // namespace
