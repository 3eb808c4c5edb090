// Running nauvik-server: its access log and its other lines on standard error, /metrics (on its
// own address too), faults of the database named and counted, a read-only database, and a
// server started again under its name taking back what it held.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "server/hlasenia.h"
#include "server/overovanie.h"
#include "server/spojenie.h"
#include "tests/server/hry.h"
#include "tests/server/pomocky.h"
#include "tests/server/surove.h"

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// The log's lines: the access log's as JSON, the rest as text.
struct Tlog {
  std::vector<json> pristupy;
  std::vector<std::string> ine;
};

Tlog citajLog(const std::string& cesta) {
  Tlog log;
  std::istringstream text(citajSubor(cesta));
  for (std::string r; std::getline(text, r);) {
    if (!r.empty() && r[0] == '{') {
      // Without exceptions, a broken line becomes a discarded value that is not an object, which
      // the access log test checks for.
      log.pristupy.push_back(json::parse(r, nullptr, false));
    } else {
      log.ine.push_back(r);
    }
  }
  return log;
}

// The value of a metric's line that begins so, or -1.
double metrika(const std::string& text, const std::string& zaciatok) {
  // The newline before and the space after make the whole series name match, not a part of a
  // longer one. Callers put "\n" before the text so that its first line can match too. In
  // "\nnauvik_x 2" the name has 8 characters, so the number starts at 0 + 8 + 2 = 10.
  const size_t kde = text.find("\n" + zaciatok + " ");
  return kde == std::string::npos ? -1 : std::stod(text.substr(kde + zaciatok.size() + 2));
}

// Returns the new submission's id, or "" when there is no answer or its status is not 202.
std::string posli(httplib::Client& k, const std::string& zaznam,
                  const httplib::Headers& hlavicky = {}) {
  const auto r = k.Post("/api/v1/scores", hlavicky,
                        json{{"name", "Hrac"}, {"replay", zaznam}}.dump(), "application/json");
  return r && r->status == 202 ? json::parse(r->body)["id"].get<std::string>() : "";
}

class ServerPrevadzka : public ::testing::Test {
 protected:
  std::string databaza() const { return priecinok_.cesta() + "/skore.sqlite"; }
  std::string log() const { return priecinok_.cesta() + "/server.log"; }
  // The fixture outlives the test's local servers, so they have stopped before the folder with
  // their database and log is removed.
  TdocasnyPriecinok priecinok_;
};

TEST(ServerHlasenia, EveryMessageIsOneLine) {
  // Runs of whitespace become one space and vanish at the ends, and other control characters
  // become "?". The literal with \x01 is split because the b after it would otherwise be read as
  // another hex digit.
  const std::pair<std::string, std::string> pripady[] = {
      {"ok", "ok"},
      {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n\tIs the "
       "server running on that host and accepting TCP/IP connections?\n",
       "connection to server at \"127.0.0.1\", port 1 failed: Connection refused Is the server "
       "running on that host and accepting TCP/IP connections?"},
      {"\n\n  a\r\n\r\nb  \n", "a b"},
      {"a\x01"
       "b\x7f",
       "a?b?"},
      {"", ""},
  };
  for (const auto& [text, riadok] : pripady) EXPECT_EQ(jedenRiadok(text), riadok) << text;
}

TEST_F(ServerPrevadzka, EveryRequestHasOneJsonLineInTheAccessLog) {
  // Each option serves a step below: the rate of 1 refuses the second post, the proxy makes
  // X-Forwarded-For count, and the one second timeout cuts off the half request.
  Tserver server(databaza(), {"--rate", "1", "--proxy", "127.0.0.1", "--client-timeout", "1"},
                 log());
  auto k = server.klient();
  ASSERT_EQ(k->Get("/healthz")->status, 200);
  const std::string id = posli(*k, hraSkore0(), {{"X-Forwarded-For", "198.51.100.9"}});
  ASSERT_FALSE(id.empty());
  // The same forwarded address makes this the same client's second post. The body is not a valid
  // submission, yet the limit is expected to answer first.
  EXPECT_EQ(
      k->Post("/api/v1/scores", {{"X-Forwarded-For", "198.51.100.9"}}, "{}", "application/json")
          ->status,
      429);
  // Each poll writes an access log line of its own, and the one that sees "proved" is the last for
  // this path and status, the one najdi picks below.
  for (auto z = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - z < 30s;) {
    if (json::parse(k->Get("/api/v1/scores/" + id)->body)["status"] == "proved") break;
    std::this_thread::sleep_for(20ms);
  }
  {
    TsuroveSpojenie s(server.port());
    s.posli("GET /a%00b HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(statusOdpovede(s.odpoved()), 400);
  }
  {
    TsuroveSpojenie pomaly(server.port());  // says half a request and no more
    pomaly.posli("GET /healthz HTTP/1.1\r\nHo");
    // Three seconds leave room over the one second timeout.
    EXPECT_TRUE(pomaly.zatvorene(3s));
  }
  // The server writes a request's line as its answer goes: stopped, it has written them all.
  server.proces().signal(SIGTERM);
  // Reading the log before the process has ended could miss its last lines.
  server.proces().pockaj();

  const Tlog l = citajLog(log());
  auto najdi = [&](const std::string& cesta, int status) {  // the last such line
    // An empty object, because value() gives its default for a missing field but throws on a null.
    json najdeny = json::object();
    for (const json& j : l.pristupy) {
      if (j.value("path", "") == cesta && j.value("status", 0) == status) najdeny = j;
    }
    return najdeny;
  };
  for (const json& j : l.pristupy) {
    // This must stop the test before najdi runs, since value() would throw on a line that did not
    // parse.
    ASSERT_TRUE(j.is_object());
    for (const char* pole : {"time", "client", "method", "path", "route", "status", "bytes", "ms"})
      EXPECT_TRUE(j.contains(pole)) << pole << " in " << j.dump();
    // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
    EXPECT_EQ(j["time"].get<std::string>().size(), 24u) << j.dump();  // 2026-12-17T17:52:53.123Z
  }
  const json zdravie = najdi("/healthz", 200);
  EXPECT_EQ(zdravie.value("method", ""), "GET");
  EXPECT_EQ(zdravie.value("client", ""), "127.0.0.1");
  EXPECT_EQ(zdravie.value("bytes", 0), 3);
  // Behind the trusted proxy the client is the one it names.
  const json podanie = najdi("/api/v1/scores", 202);
  EXPECT_EQ(podanie.value("client", ""), "198.51.100.9") << podanie.dump();
  // The address that really connected is kept beside the one the proxy names.
  EXPECT_EQ(podanie.value("peer", ""), "127.0.0.1");
  EXPECT_FALSE(najdi("/api/v1/scores", 429).is_null());
  EXPECT_EQ(najdi("/api/v1/scores/" + id, 200).value("verdict", ""), "proved");
  // The route holds the pattern instead of the id, so requests for different submissions fall
  // under one route.
  EXPECT_EQ(najdi("/api/v1/scores/" + id, 200).value("route", ""), "/api/v1/scores/{id}");
  // A target that cannot be read stands as it was sent.
  EXPECT_NE(najdi("/a%00b", 400).value("error", "").find("a control character"), std::string::npos);
  // The request timed out before its headers were complete, and its line is looked up with an
  // empty path.
  EXPECT_NE(najdi("", 408).value("error", "").find("in time"), std::string::npos);
  // The other lines are the server's own, each "nauvik-server: ...".
  for (const std::string& r : l.ine) EXPECT_EQ(r.rfind("nauvik-server: ", 0), 0u) << r;
}

TEST_F(ServerPrevadzka, MetricsCountRequestsConnectionsTheQueueAndMemoryOnTheirOwnAddress) {
  // Tproces is used directly because the metrics address comes on a second line, and Tserver reads
  // just the first. With no workers both submissions stay pending for the counts below.
  Tproces p({programServera(), "--listen", "127.0.0.1:0", "--database", databaza(), "--workers",
             "0", "--rate", "0", "--metrics-listen", "127.0.0.1:0"},
            log());
  const std::string prvy = p.riadok(), druhy = p.riadok();
  ASSERT_NE(druhy.find("metrics on http://127.0.0.1:"), std::string::npos) << druhy;
  httplib::Client k("127.0.0.1", std::stoi(prvy.substr(prvy.find("127.0.0.1:") + 10)));
  httplib::Client m("127.0.0.1", std::stoi(druhy.substr(druhy.find("127.0.0.1:") + 10)));
  EXPECT_FALSE(posli(k, hraSkore0()).empty());
  EXPECT_FALSE(posli(k, hraDoKonca()).empty());
  EXPECT_EQ(k.Get("/nikde")->status, 404);
  // Off the public address, where a proxy would pass it on.
  EXPECT_EQ(k.Get("/metrics")->status, 404);
  std::this_thread::sleep_for(1100ms);  // the oldest submission has waited a second
  // Sends nothing and stays open until the test ends, so that the gauge of open connections has
  // one to count. The short sleep lets the server accept it.
  TsuroveSpojenie drzane(std::stoi(prvy.substr(prvy.find("127.0.0.1:") + 10)));
  std::this_thread::sleep_for(100ms);

  const auto r = m.Get("/metrics");
  ASSERT_TRUE(r);
  const std::string t = "\n" + r->body;
  EXPECT_EQ(metrika(t, "nauvik_http_requests_total{route=\"/api/v1/scores\",status=\"202\"}"), 2)
      << t;
  // Two requests ended in 404, /nikde and /metrics on the public address, and both count under
  // "other".
  EXPECT_EQ(metrika(t, "nauvik_http_requests_total{route=\"other\",status=\"404\"}"), 2);
  EXPECT_EQ(metrika(t,
                    "nauvik_http_request_duration_seconds_count{route=\"/api/v1/scores\","
                    "status=\"202\"}"),
            2);
  EXPECT_EQ(metrika(t, "nauvik_entries{status=\"pending\"}"), 2);
  EXPECT_GE(metrika(t, "nauvik_queue_oldest_age_seconds"), 1);
  // The upper bound would catch an age given in milliseconds, which would be at least 1100 here.
  EXPECT_LT(metrika(t, "nauvik_queue_oldest_age_seconds"), 60);
  EXPECT_GE(metrika(t, "nauvik_http_connections_open"), 1);
  EXPECT_GT(metrika(t, "nauvik_resident_memory_bytes"), 1e6);
  // A missing series would give -1, so this also checks that a kind without faults is still listed
  // with 0.
  EXPECT_EQ(metrika(t, "nauvik_database_errors_total{kind=\"statement\"}"), 0);
  EXPECT_EQ(m.Get("/healthz")->status, 200);
}

TEST_F(ServerPrevadzka, ADatabaseFaultIsCountedByItsKindAndLoggedOnOneLineNamingTheFile) {
  // Without workers, it is the request below that runs into the missing table.
  Tserver server(databaza(), {"--workers", "0"}, log());
  auto k = server.klient();
  ASSERT_EQ(k->Get("/api/v1/scores")->status, 200);
  // Renaming the table over a second connection makes the server's query fail while the database
  // file itself can still be opened, so the fault counts as one of a statement.
  spojenieSqlite(databaza())->vykonaj("ALTER TABLE podania RENAME TO podania_inde");
  EXPECT_EQ(k->Get("/api/v1/scores")->status, 503);
  const std::string metriky = "\n" + k->Get("/metrics")->body;
  EXPECT_GE(metrika(metriky, "nauvik_database_errors_total{kind=\"statement\"}"), 1) << metriky;
  bool najdene = false;
  for (const std::string& r : citajLog(log()).ine) {
    if (r.find("GET /api/v1/scores: SQLite '" + databaza() + "': no such table") !=
        std::string::npos)
      najdene = true;
  }
  EXPECT_TRUE(najdene) << citajSubor(log());
}

TEST_F(ServerPrevadzka, AReadOnlyDatabaseIsNamedWhenTheServerRefusesToStart) {
  // Creates the database file first, so that there is something to take the write permission from.
  spojenieSqlite(databaza())->vykonaj("CREATE TABLE t (a INTEGER)");
  std::filesystem::permissions(databaza(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  // Root writes any file: as root the server runs as nobody, who cannot.
  std::vector<std::string> prikaz = {programServera(), "--listen", "127.0.0.1:0", "--database",
                                     databaza()};
  if (geteuid() == 0) {
    // The temporary folder admits only its owner, so nobody could not even reach the file. Opened
    // to all, it leaves the file's own mode as the obstacle.
    std::filesystem::permissions(priecinok_.cesta(), std::filesystem::perms::all);
    prikaz.insert(prikaz.begin(), {"runuser", "-u", "nobody", "--"});
  }
  // The log is opened before the program is executed, so still with the test's rights, even when
  // runuser then changes the user.
  Tproces p(prikaz, log());
  EXPECT_EQ(p.pockaj(), 1);
  const std::string text = citajSubor(log());
  EXPECT_NE(text.find("'" + databaza() + "' is read-only"), std::string::npos) << text;
  // One newline in the whole log means the refusal is a single line with nothing after it.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST_F(ServerPrevadzka, AServerStartedAgainUnderItsNameTakesBackItsClaimsAtOnce) {
  std::string id;
  {
    // With no workers the submission is still pending when this server stops at the end of the
    // block, ready to be marked as claimed.
    Tserver prijima(databaza(), {"--workers", "0"}, log());
    auto k = prijima.klient();
    id = posli(*k, hraSkore0());
    ASSERT_FALSE(id.empty());
  }
  // As a server named stroj-1 leaves it when killed mid-proof: claimed for ten minutes more.
  spojenieSqlite(databaza())
      ->vykonaj("UPDATE podania SET drzitel = 'stroj-1', najom_do = $1 WHERE id = $2",
                {terazMs() + 600'000, id});
  auto stav = [&](Tserver& s) {
    return json::parse(s.klient()->Get("/api/v1/scores/" + id)->body)["status"];
  };
  {
    // The claim set above runs for 600,000 ms, ten minutes, so after a second and a half stroj-2
    // must still leave it alone.
    Tserver iny(databaza(), {"--name", "stroj-2", "--lease", "600"}, log());
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(stav(iny), "pending");  // another server waits out the lease
  }
  Tserver ten(databaza(), {"--name", "stroj-1", "--lease", "600"}, log());
  const auto z = std::chrono::steady_clock::now();
  // Twenty seconds is far less than what remains of the lease, so a proof within it shows that the
  // claim was taken back, not that it expired.
  while (stav(ten) == "pending" && std::chrono::steady_clock::now() - z < 20s) {
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(stav(ten), "proved");
  // The three servers append to the same log, so the name in the message tells which of them took
  // the claim back.
  EXPECT_NE(citajSubor(log()).find("nauvik-server: took back 1 claims held as stroj-1"),
            std::string::npos);
}

}  // namespace
