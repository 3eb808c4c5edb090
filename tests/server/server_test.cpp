// The real nauvik-server on 127.0.0.1 with SQLite: the proofs' verdicts, names, bodies, the rate
// limit, slow clients, the leaderboard, and nothing accepted lost when the process is killed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/spojenie.h"
#include "tests/server/hry.h"
#include "tests/server/pomocky.h"

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// Default-constructed, it means no answer came: status 0 equals no status the tests expect, so a
// lost connection fails them at the status check. A body that is not JSON leaves telo as
// nlohmann's discarded value instead of throwing.
struct Odpoved {
  int status = 0;
  json telo;
  std::string hlavicka;  // Retry-After
};

// Submits one replay under a name and flattens httplib's result. dump() escapes the replay's
// newlines and any quotes or control characters in the name, so the body is valid JSON and a
// refusal is about the content.
Odpoved posli(httplib::Client& k, const std::string& meno, const std::string& zaznam,
              const httplib::Headers& hlavicky = {}) {
  const auto r = k.Post("/api/v1/scores", hlavicky, json{{"name", meno}, {"replay", zaznam}}.dump(),
                        "application/json");
  if (!r) return {};
  return {r->status, json::parse(r->body, nullptr, false), r->get_header_value("Retry-After")};
}

// The HTTP status is not looked at: an error's JSON body comes back in the same way as an entry.
json stav(httplib::Client& k, const std::string& id) {
  const auto r = k.Get("/api/v1/scores/" + id);
  return r ? json::parse(r->body, nullptr, false) : json{};
}

// The entry once it is no longer pending.
json verdikt(httplib::Client& k, const std::string& id) {
  // Bounds the polling, so a proof that never finishes fails the test instead of hanging it. On
  // timeout the last answer, still "pending", is returned and the caller's comparison prints it.
  const auto koniec = std::chrono::steady_clock::now() + 60s;
  json j;
  while (std::chrono::steady_clock::now() < koniec) {
    j = stav(k, id);
    if (j.value("status", "") != "pending") return j;
    std::this_thread::sleep_for(20ms);
  }
  return j;
}

// Replaces the first occurrence only. A pattern that is not there fails the test, since the
// "damaged" replay would otherwise be the good one. It is an EXPECT with a separate if because
// gtest's ASSERT macros need a function returning void.
std::string nahrad(std::string text, const std::string& co, const std::string& cim) {
  const size_t kde = text.find(co);
  EXPECT_NE(kde, std::string::npos) << co;
  if (kde != std::string::npos) text.replace(kde, co.size(), cim);
  return text;
}

// gtest builds a new fixture for each test, so each has its own folder and starts with no entries.
// Within one test, servers started one after another share the same database file. A Tserver is a
// local of the test body and so is destroyed before the folder, a member of the fixture.
class ServerSqlite : public ::testing::Test {
 protected:
  std::string databaza() const { return priecinok_.cesta() + "/skore.sqlite"; }
  std::string log() const { return priecinok_.cesta() + "/server.log"; }
  TdocasnyPriecinok priecinok_;
};

TEST_F(ServerSqlite, EveryReplayEndsProvedOrRefusedWithItsReason) {
  // The golden game's 12589 ticks fit the budget of 100000, while the edited 2000000 do not and
  // must give "too long to prove". Rate 0 lets all the submissions below come from one address
  // without a 429.
  Tserver server(databaza(), {"--budget-ticks", "100000", "--rate", "0"}, log());
  auto k = server.klient();
  const std::string hra = hraDoKonca();
  // The golden game's last line: it ends at tick 12589 on level 2 with score 2, the last number.
  // Several cases below edit exactly this text, hence the ASSERT that it is there.
  const std::string koniec = "12589 koniec 2 0 2 koniecHry\n";
  ASSERT_NE(hra.find(koniec), std::string::npos);
  const std::string nula = hraSkore0();

  struct Pripad {
    const char* co;
    std::string zaznam;
    std::string stav;
    std::string dovod;  // how the reason begins
  };
  // The order matters: the two provable games must stay first, as idcka[0] and idcka[1] are used
  // for the ranks and the table below, and the metrics check takes every case but two as refused.
  const Pripad pripady[] = {
      {"the golden game played to game over", hra, "proved", ""},
      {"a game over with score 0", nula, "proved", ""},
      {"a tampered key", nahrad(hra, "\n22 keys down,left\n", "\n22 keys down,right\n"), "refused",
       "does not reproduce at tick "},
      {"a changed score", nahrad(hra, koniec, "12589 koniec 2 0 9 koniecHry\n"), "refused",
       "does not reproduce at tick 12589"},
      {"a cut end", nahrad(hra, koniec, ""), "refused", "damaged at line "},
      {"another game's header", nahrad(hra, "semienko 663383662", "semienko 12345"), "refused",
       "does not reproduce at tick "},
      {"a level command", nahrad(hra, "\n37 keys down\n", "\n37 keys down\n37 level 9\n"),
       "refused", "uses a level command (tick 37)"},
      {"not from the start", nahrad(hra, "skore 0\n", "skore 5\n"), "refused",
       "not from the start"},
      {"a second new game", nahrad(hra, "\n37 keys down\n", "\n37 nova\n37 keys down\n"),
       "refused", "not from the start: a new game at tick 37"},
      {"a foreign file", "%PDF-1.7\n1 0 obj\n<< /Type /Catalog >>\nendobj\n", "refused",
       "damaged at line 1"},
      {"a huge tick count", nahrad(hra, koniec, "2000000 koniec 2 0 2 koniecHry\n"), "refused",
       "too long to prove: 2000000 ticks"},
      {"other rules", nahrad(hra, "pravidla 1\n", "pravidla 999\n"),
       "refused", "other rules version 999"},
      {"a game that was quit", hraPrerusena(), "refused", "did not end in game over"},
  };
  std::vector<std::string> idcka;
  // Everything is submitted before any verdict is awaited. Even the foreign file gets 202 and
  // "pending", because a replay is judged after it is accepted, not while the request is answered.
  for (const Pripad& p : pripady) {
    const Odpoved o = posli(*k, "Hrac", p.zaznam);
    ASSERT_EQ(o.status, 202) << p.co << ": " << o.telo.dump();
    EXPECT_EQ(o.telo["status"], "pending") << p.co;
    idcka.push_back(o.telo["id"]);
  }
  for (size_t i = 0; i < std::size(pripady); ++i) {
    const json j = verdikt(*k, idcka[i]);
    EXPECT_EQ(j["status"], pripady[i].stav) << pripady[i].co << ": " << j.dump();
    if (pripady[i].stav == "refused") {
      // rfind with position 0 tests for a prefix, so the reason may go on with details such as the
      // tick at which the game went apart.
      EXPECT_EQ(j.value("reason", "").rfind(pripady[i].dovod, 0), 0u)
          << pripady[i].co << ": " << j.dump();
    }
  }
  const json dokazana = stav(*k, idcka[0]);
  EXPECT_EQ(dokazana["score"], 2);
  EXPECT_EQ(dokazana["level"], 2);
  EXPECT_EQ(dokazana["ticks"], 12589);
  EXPECT_EQ(dokazana["difficulty"], 2);
  // Score 2 ranks before score 0. The refused entries take no rank between them.
  EXPECT_EQ(dokazana["rank"], 1);
  EXPECT_EQ(stav(*k, idcka[1])["score"], 0);
  EXPECT_EQ(stav(*k, idcka[1])["rank"], 2);

  // The table: proved entries only, best first, each with its replay's address.
  const auto r = k->Get("/api/v1/scores?difficulty=2");
  ASSERT_TRUE(r);
  const json tabulka = json::parse(r->body)["scores"];
  // An ASSERT, because indexing a const json array past its end is undefined.
  ASSERT_EQ(tabulka.size(), 2u);
  EXPECT_EQ(tabulka[0]["id"], idcka[0]);
  EXPECT_EQ(tabulka[1]["id"], idcka[1]);
  EXPECT_EQ(tabulka[0]["replay"], "/api/v1/replays/" + idcka[0]);
  // Both proved games were played at difficulty 2, so the filter must leave nothing here.
  EXPECT_EQ(json::parse(k->Get("/api/v1/scores?difficulty=1")->body)["scores"].size(), 0u);

  // The replay is served as kept, open to pages of other hosts.
  const auto text = k->Get("/api/v1/replays/" + idcka[0]);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->status, 200);
  EXPECT_EQ(text->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_NE(text->body.find(koniec), std::string::npos);

  // The metrics count what happened.
  const std::string metriky = k->Get("/metrics")->body;
  // The exact counts hold only because every verdict was awaited above: 13 cases, of which 2 are
  // proved, 11 refused and none still pending.
  EXPECT_NE(metriky.find("nauvik_proofs_total{outcome=\"proved\"} 2"), std::string::npos) << metriky;
  EXPECT_NE(metriky.find("nauvik_proofs_total{outcome=\"refused\"} " +
                         std::to_string(std::size(pripady) - 2)),
            std::string::npos);
  EXPECT_NE(metriky.find("nauvik_entries{status=\"pending\"} 0"), std::string::npos);
  EXPECT_NE(metriky.find("nauvik_proof_seconds_count"), std::string::npos);
}

TEST_F(ServerSqlite, AProofOverItsCpuBudgetIsRefusedAsTooLong) {
  // To fit in 0.002 CPU seconds, the 12589 ticks would have to run at about 6.3 million ticks a
  // second. The tick budget is left at its default, so the reason must name CPU time.
  Tserver server(databaza(), {"--budget-cpu", "0.002"}, log());
  auto k = server.klient();
  const Odpoved o = posli(*k, "Hrac", hraDoKonca());
  ASSERT_EQ(o.status, 202);
  const json j = verdikt(*k, o.telo["id"]);
  EXPECT_EQ(j["status"], "refused");
  EXPECT_EQ(j.value("reason", "").rfind("too long to prove: over 0.002 CPU seconds", 0), 0u)
      << j.dump();
}

TEST_F(ServerSqlite, TheSameReplayTwiceIsOneEntryUnderTheFirstName) {
  Tserver server(databaza(), {}, log());
  auto k = server.klient();
  const Odpoved prve = posli(*k, "Prvy", hraDoKonca());
  ASSERT_EQ(prve.status, 202);
  // Waits for the proof, so that the second submission meets a finished entry and its answer can
  // be compared with "proved".
  verdikt(*k, prve.telo["id"]);
  const Odpoved druhe = posli(*k, "Druhy", hraDoKonca());
  ASSERT_EQ(druhe.status, 202);
  // The replay alone decides the identity: another name gives the same id, does not rename the
  // entry and adds no row to the table.
  EXPECT_EQ(druhe.telo["id"], prve.telo["id"]);
  EXPECT_EQ(druhe.telo["status"], "proved");
  EXPECT_EQ(stav(*k, prve.telo["id"])["name"], "Prvy");
  EXPECT_EQ(json::parse(k->Get("/api/v1/scores")->body)["scores"].size(), 1u);
}

TEST_F(ServerSqlite, NamesAreCheckedAndShownAsText) {
  // The game address already has a query, so the page must join the replay with "&", which is
  // "&amp;" inside an HTML attribute.
  Tserver server(databaza(), {"--rate", "0", "--game", "https://hra.example/?jazyk=sk"}, log());
  auto k = server.klient();
  const std::string html = "<script>alert(1)</script>";
  const std::string sql = "Robert'); DROP TABLE podania;--";
  // Two different games, because the same replay sent twice would keep only the first name and the
  // second would never be seen.
  const Odpoved h = posli(*k, html, hraDoKonca());
  const Odpoved s = posli(*k, sql, hraSkore0());
  ASSERT_EQ(h.status, 202);
  ASSERT_EQ(s.status, 202);
  // The API gives the name back unchanged; escaping belongs to the HTML page alone. Awaiting both
  // verdicts also puts the entries on the leaderboard, which the next lines read.
  EXPECT_EQ(verdikt(*k, h.telo["id"])["name"], html);
  EXPECT_EQ(verdikt(*k, s.telo["id"])["name"], sql);

  const std::string strana = k->Get("/")->body;
  EXPECT_NE(strana.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_EQ(strana.find(html), std::string::npos);
  EXPECT_NE(strana.find("Robert&#39;); DROP TABLE podania;--"), std::string::npos);
  EXPECT_NE(strana.find("https://hra.example/?jazyk=sk&amp;replay=/api/v1/replays/" +
                        h.telo["id"].get<std::string>()),
            std::string::npos);

  // The first literal is split because "\x01b" would be read as one hex escape, 0x1b. U+202E is
  // the right-to-left override, which would reorder the text shown around it.
  const std::pair<std::string, std::string> zle[] = {
      {"a\x01" "b", "control"},
      {"a\nb", "control"},
      {"a\u202e" "b", "control"},
      {std::string(33, 'x'), "33 characters"},
      {"", "empty"},
  };
  for (const auto& [meno, dovod] : zle) {
    // The replay is one already accepted above, so the name is the only ground for the 400.
    const Odpoved o = posli(*k, meno, hraDoKonca());
    EXPECT_EQ(o.status, 400) << meno;
    EXPECT_NE(o.telo.value("error", "").find(dovod), std::string::npos) << o.telo.dump();
  }
}

TEST_F(ServerSqlite, ServesTheBrowserGameAndTheLeaderboardOpensEachReplayInIt) {
  const std::string web = priecinok_.cesta() + "/stranka";
  std::filesystem::create_directory(web);
  // Each ofstream is a temporary, closed at the end of its statement, so both files are complete
  // before the server starts.
  std::ofstream(web + "/index.html") << "<title>nauvik</title>";
  std::ofstream(web + "/svet.json") << "{\"verzia\": 1, \"server\": \"\"}\n";
  Tserver server(databaza(), {"--web", web}, log());
  auto k = server.klient();
  const auto hra = k->Get("/hra/");
  ASSERT_TRUE(hra);
  EXPECT_EQ(hra->body, "<title>nauvik</title>");
  // The page's default world server is this one, over the folder's copy that names none.
  const auto svet = k->Get("/hra/svet.json");
  ASSERT_TRUE(svet);
  EXPECT_EQ(json::parse(svet->body)["server"], "/") << svet->body;
  const Odpoved o = posli(*k, "Hrac", hraSkore0());
  // The verdict is awaited first, as the link is looked for on a leaderboard of proved entries.
  ASSERT_EQ(verdikt(*k, o.telo["id"])["status"], "proved");
  EXPECT_NE(k->Get("/")->body.find("<a href=\"/hra/?replay=/api/v1/replays/" +
                                   o.telo["id"].get<std::string>() + "\">Hrac</a>"),
            std::string::npos);
}

TEST_F(ServerSqlite, BadRequestsGetAReasonAndTheServerGoesOn) {
  Tserver server(databaza(), {"--rate", "0"}, log());
  auto k = server.klient();
  const std::pair<std::string, std::string> tela[] = {
      {"{\"name\": \"a\", \"replay\": ", "not JSON"},
      {"{\"name\": [1], \"replay\": \"x\"}", "'name' must be a string"},
      {"{\"name\": \"a\"}", "'replay' is missing"},
  };
  for (const auto& [telo, dovod] : tela) {
    // Posted directly, since posli() builds its JSON itself and could not send a truncated body or
    // a missing field.
    const auto r = k->Post("/api/v1/scores", telo, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << telo;
    EXPECT_NE(json::parse(r->body).value("error", "").find(dovod), std::string::npos) << r->body;
  }
  // A form would be cut and parsed as one before the handler: it is refused as such.
  const auto formular = k->Post("/api/v1/scores", "name=a&replay=b", "application/x-www-form-urlencoded");
  ASSERT_TRUE(formular);
  EXPECT_EQ(formular->status, 415);
  for (const char* adresa : {"/api/v1/scores?difficulty=4", "/api/v1/scores?limit=0",
                             "/api/v1/scores?offset=-1", "/api/v1/scores?limit=x"}) {
    const auto r = k->Get(adresa);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400) << adresa;
  }
  // Well-formed ids that no entry has, a malformed id and an unknown path are all answered with
  // 404.
  for (const char* adresa : {"/api/v1/scores/0123456789abcdef0123456789abcdef",
                             "/api/v1/replays/0123456789abcdef0123456789abcdef",
                             "/api/v1/scores/nie", "/nikde"}) {
    const auto r = k->Get(adresa);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404) << adresa;
  }
  EXPECT_EQ(k->Get("/healthz")->status, 200);
}

// Sends raw bytes and returns what comes back within the time: until the connection closes or
// a whole answer has come.
std::string surovo(int port, const std::string& poslat, std::chrono::milliseconds cakaj) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return "";
  }
  // Splits milliseconds into seconds and microseconds, as tv_usec must stay below a million: 1500
  // ms becomes 1 s and 500000 us.
  timeval t{static_cast<time_t>(cakaj.count() / 1000),
            static_cast<suseconds_t>(cakaj.count() % 1000 * 1000)};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  // The server may close before everything is sent. Without MSG_NOSIGNAL the SIGPIPE would end the
  // whole test program.
  send(s, poslat.data(), poslat.size(), MSG_NOSIGNAL);
  std::string prijate;
  char buf[4096];
  for (ssize_t n; (n = recv(s, buf, sizeof buf, 0)) > 0;) {
    prijate.append(buf, static_cast<size_t>(n));
    const size_t hlavicka = prijate.find("\r\n\r\n");
    const size_t dlzka = prijate.find("Content-Length: ");
    // Stops at a whole answer, e.g. a header ending at 100 with a length of 20 is complete at 124
    // bytes. Without this a connection kept open would hold recv until its timeout. 16 is the
    // length of "Content-Length: ".
    if (hlavicka != std::string::npos && dlzka != std::string::npos &&
        prijate.size() >= hlavicka + 4 + std::stoul(prijate.substr(dlzka + 16))) {
      break;
    }
  }
  close(s);
  return prijate;
}

TEST_F(ServerSqlite, AnOversizedBodyIsRefusedBeforeItIsRead) {
  Tserver server(databaza(), {"--rate", "0"}, log());
  auto k = server.klient();
  const std::string velke = json{{"name", "a"}, {"replay", std::string(300 * 1024, 'x')}}.dump();
  const auto r = k->Post("/api/v1/scores", velke, "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 413);
  // Announced, never sent: the answer comes at once, without waiting for a terabyte; a body
  // that does not say how long it is could be endless, and is refused at once too.
  const std::pair<std::string, std::string> hlavicky[] = {
      {"Content-Length: 1000000000000", "HTTP/1.1 413"},
      {"Transfer-Encoding: chunked\r\n\r\n10000", "HTTP/1.1 411"},
  };
  // The chunked case brings its own blank line and a chunk size, 10000 in hex, which promises
  // 65536 bytes that never come.
  for (const auto& [hlavicka, status] : hlavicky) {
    const auto zaciatok = std::chrono::steady_clock::now();
    const std::string odpoved = surovo(server.port(),
                                       "POST /api/v1/scores HTTP/1.1\r\nHost: x\r\n"
                                       "Content-Type: application/json\r\n" +
                                           hlavicka + "\r\n\r\n{\"name\"",
                                       2000ms);
    EXPECT_EQ(odpoved.rfind(status, 0), 0u) << odpoved;
    // Kept below the 2000 ms receive timeout: a server waiting for the body would send nothing,
    // and both checks would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - zaciatok, 1500ms);
  }
  // Just under the limit is read.
  const std::string dost = json{{"name", "a"}, {"replay", std::string(250 * 1024, 'x')}}.dump();
  EXPECT_EQ(k->Post("/api/v1/scores", dost, "application/json")->status, 202);
  EXPECT_EQ(k->Get("/healthz")->status, 200);
}

TEST_F(ServerSqlite, OneAddressSubmittingTooOftenWaitsAndATrustedProxyNamesTheClient) {
  Tserver server(databaza(), {"--rate", "3", "--proxy", "127.0.0.1"}, log());
  auto k = server.klient();
  const httplib::Headers a = {{"X-Forwarded-For", "198.51.100.1"}};
  const httplib::Headers b = {{"X-Forwarded-For", "198.51.100.2"}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(posli(*k, "a", "x" + std::to_string(i), a).status, 202);
  const Odpoved dost = posli(*k, "a", "x3", a);
  EXPECT_EQ(dost.status, 429);
  // A missing Retry-After becomes "0" and fails the comparison, where stoi on an empty string
  // would throw.
  EXPECT_GE(std::stoi(dost.hlavicka.empty() ? "0" : dost.hlavicka), 1);
  EXPECT_EQ(posli(*k, "b", "y", b).status, 202);
}

TEST_F(ServerSqlite, WithoutATrustedProxyXForwardedForIsIgnored) {
  // Three forwarded addresses, yet one real one: at rate 2 the third submission must be refused.
  Tserver server(databaza(), {"--rate", "2"}, log());
  auto k = server.klient();
  EXPECT_EQ(posli(*k, "a", "x1", {{"X-Forwarded-For", "198.51.100.1"}}).status, 202);
  EXPECT_EQ(posli(*k, "a", "x2", {{"X-Forwarded-For", "198.51.100.2"}}).status, 202);
  EXPECT_EQ(posli(*k, "a", "x3", {{"X-Forwarded-For", "198.51.100.3"}}).status, 429);
}

TEST_F(ServerSqlite, ASilentClientDoesNotHoldTheServer) {
  Tserver server(databaza(), {"--http-threads", "2", "--client-timeout", "1"}, log());
  // Two connections that begin a request and say no more: as many as there are threads.
  std::vector<std::thread> pomali;
  for (int i = 0; i < 2; ++i) {
    pomali.emplace_back([&] { surovo(server.port(), "GET / HTTP/1.1\r\nHost:", 20000ms); });
  }
  // Gives both unfinished requests time to reach the server and occupy its two threads before
  // /healthz is asked.
  std::this_thread::sleep_for(200ms);
  const auto zaciatok = std::chrono::steady_clock::now();
  auto k = server.klient();
  const auto r = k->Get("/healthz");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - zaciatok, 5s);
  for (std::thread& t : pomali) t.join();
}

TEST_F(ServerSqlite, ASubmissionAnsweredIsKeptThroughSigkillAndProvedAfter) {
  std::string id;
  {
    // With no workers nothing is proved here, so the entry must still be pending when the process
    // dies.
    Tserver prijima(databaza(), {"--workers", "0"}, log());
    auto k = prijima.klient();
    const Odpoved o = posli(*k, "Hrac", hraDoKonca());
    ASSERT_EQ(o.status, 202);
    id = o.telo["id"];
    // SIGKILL cannot be caught, so no shutdown code can save anything: only what was stored before
    // the 202 survives. Waiting for the process then ensures it is gone before the next server
    // opens the same file.
    prijima.proces().signal(SIGKILL);
    prijima.proces().pockaj();
  }
  Tserver server(databaza(), {}, log());
  auto k = server.klient();
  EXPECT_EQ(verdikt(*k, id)["status"], "proved");
}

TEST_F(ServerSqlite, StartsOnAFreshDefaultDatabaseAndLeavesANewerSchemaAlone) {
  // With nothing set but XDG_DATA_HOME, the default file is made and /healthz answers.
  const std::string xdg = priecinok_.cesta() + "/data";
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  {
    Tproces p({programServera(), "--listen", "127.0.0.1:0"}, log());
    const std::string riadok = p.riadok();
    ASSERT_NE(riadok.find("127.0.0.1:"), std::string::npos) << citajSubor(log());
    httplib::Client k("127.0.0.1", std::stoi(riadok.substr(riadok.find("127.0.0.1:") + 10)));
    EXPECT_EQ(k.Get("/healthz")->status, 200);
  }
  unsetenv("XDG_DATA_HOME");
  const std::string subor = xdg + "/nauvik-server/skore.sqlite";
  ASSERT_TRUE(std::filesystem::exists(subor));

  // A database a newer server has migrated further is left alone, with the reason said.
  spojenieSqlite(subor)->vykonaj("UPDATE verzia_schemy SET verzia = 99");
  Tproces p({programServera(), "--listen", "127.0.0.1:0", "--database", subor}, log());
  EXPECT_EQ(p.pockaj(), 1);
  EXPECT_NE(citajSubor(log()).find("schema is version 99, newer than this server's"),
            std::string::npos);
}

}  // namespace
