// The real nauvik-server's HTTP/1.1 on 127.0.0.1: framing read strictly (every case a proxy in
// front could read otherwise is refused and its connection closed), deadlines that slow clients
// cannot stretch, the caps on connections, and many requests on one kept-alive connection.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "tests/server/pomocky.h"
#include "tests/server/surove.h"

namespace {

using namespace std::chrono_literals;
using hodiny = std::chrono::steady_clock;

// Each test gets a directory of its own, so no scores or log lines pass from one test to another.
// The directory belongs to the fixture and so outlives the server, which is a local of the test
// body.
class ServerHttp : public ::testing::Test {
 protected:
  std::string databaza() const { return priecinok_.cesta() + "/skore.sqlite"; }
  std::string log() const { return priecinok_.cesta() + "/server.log"; }
  TdocasnyPriecinok priecinok_;
};

const std::string hostA = "Host: a\r\n";

// Adds only the version, the line breaks and the blank line that ends the header. Every line in
// hlavicky must bring its own \r\n, and no Content-Length is worked out from telo, which lets a
// case announce a length that its body does not have.
std::string poziadavka(const std::string& riadok, const std::string& hlavicky = hostA,
                       const std::string& telo = "") {
  return riadok + " HTTP/1.1\r\n" + hlavicky + "\r\n" + telo;
}

// Each case sends a faulty request with a healthy GET /healthz behind it. A server that misjudged
// where the first one ends would answer the second too, so the test wants the right status, the
// close header and then silence until the connection ends.
TEST_F(ServerHttp, FramingThatCouldBeReadTwoWaysIsRefusedAndTheConnectionClosed) {
  const std::string web = priecinok_.cesta() + "/stranka";
  std::filesystem::create_directory(web);
  // The temporary stream is closed at the end of this statement, so the page is complete on disk
  // before the server starts.
  std::ofstream(web + "/index.html") << "<title>nauvik</title>";
  Tserver server(databaza(), {"--rate", "0", "--web", web}, log());
  // What a smuggled second request would be, after the part the server must refuse.
  const std::string paszer = poziadavka("GET /healthz");
  // 300 * 1024 is 307,200 bytes, which is 4b000 in hexadecimal: the chunk size announced in the
  // oversized case is true, and the size is the only thing unusual about that chunk.
  const std::string velkyKus(300 * 1024, 'x');
  struct Pripad {
    const char* co;
    std::string poslat;
    int status;
  };
  // The bytes are chosen so that each reading ends somewhere else. "{}" with three spaces is five
  // bytes: by a length of 5 the next request starts at its G, by 6 that G is swallowed. The target
  // with a NUL passes its length, 14, because a plain C string would end at the NUL. A length of
  // 262145 is one more than 256 KiB, and only a short piece follows it, so the refusal has to come
  // from the announced number.
  const Pripad pripady[] = {
      {"two Content-Lengths that disagree",
       poziadavka("POST /api/v1/scores", hostA + "Content-Length: 5\r\nContent-Length: 6\r\n",
                  "{}   " + paszer),
       400},
      {"one Content-Length listing two lengths",
       poziadavka("POST /api/v1/scores", hostA + "Content-Length: 5, 6\r\n", "{}   " + paszer),
       400},
      {"Content-Length, then Transfer-Encoding",
       poziadavka("POST /api/v1/scores",
                  hostA + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n",
                  "0\r\n\r\n" + paszer),
       400},
      {"Transfer-Encoding, then Content-Length",
       poziadavka("POST /api/v1/scores",
                  hostA + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n",
                  "0\r\n\r\n" + paszer),
       400},
      {"a bad chunk size: a chunked body is never read",
       poziadavka("POST /api/v1/scores", hostA + "Transfer-Encoding: chunked\r\n",
                  "zz\r\n{}\r\n0\r\n\r\n" + paszer),
       411},
      {"an oversized chunked body",
       poziadavka("POST /api/v1/scores", hostA + "Transfer-Encoding: chunked\r\n",
                  "4b000\r\n" + velkyKus + "\r\n0\r\n\r\n" + paszer),
       411},
      {"a chunked body on a GET",
       poziadavka("GET /healthz", hostA + "Transfer-Encoding: chunked\r\n", "0\r\n\r\n" + paszer),
       411},
      {"a transfer coding other than chunked",
       poziadavka("POST /api/v1/scores", hostA + "Transfer-Encoding: gzip\r\n", paszer), 400},
      {"obsolete line folding", poziadavka("GET /healthz", hostA + "X-Dlhe: a\r\n b\r\n", paszer),
       400},
      {"folding right after the request line",
       poziadavka("GET /healthz", " X-Dlhe: a\r\n" + hostA, paszer), 400},
      {"a NUL in the target", poziadavka(std::string("GET /healthz\0x", 14)) + paszer, 400},
      {"a control character in the target", poziadavka("GET /health\x01z") + paszer, 400},
      {"DEL in the target", poziadavka("GET /health\x7fz") + paszer, 400},
      {"an escaped NUL in the target", poziadavka("GET /hra/index.html%00.txt") + paszer, 400},
      {"an escaped line break in the query",
       poziadavka("GET /api/v1/scores?limit=1%0d%0aX:%20y") + paszer, 400},
      {"no Host", poziadavka("GET /healthz", "") + paszer, 400},
      {"two Hosts", poziadavka("GET /healthz", hostA + "Host: b\r\n") + paszer, 400},
      {"a header longer than 8 KiB",
       poziadavka("GET /healthz", hostA + "X-Dlhe: " + std::string(9000, 'x') + "\r\n") + paszer,
       431},
      {"a body announced over the limit",
       poziadavka("POST /api/v1/scores", hostA + "Content-Length: 262145\r\n", paszer), 413},
  };
  for (const Pripad& p : pripady) {
    // A refusal costs the connection, so every case opens its own.
    TsuroveSpojenie s(server.port());
    s.posli(p.poslat);
    s.dopisane();
    const std::string odpoved = s.odpoved();
    EXPECT_EQ(statusOdpovede(odpoved), p.status) << p.co << ": " << odpoved;
    EXPECT_NE(odpoved.find("\r\nConnection: close\r\n"), std::string::npos) << p.co;
    // Nothing after the refused part is taken for a request.
    EXPECT_EQ(s.vsetko(3s), "") << p.co;
  }
  // Framing done right is read, pipelined requests each in turn.
  TsuroveSpojenie s(server.port());
  // All three go out in one write. The first carries a body on a GET: were its three bytes left
  // unread, the next request would begin with "abcGET". The page title in the second answer shows
  // that the answers keep the order of the requests, and the third asks for the close that is
  // checked last.
  s.posli(poziadavka("GET /healthz", hostA + "Content-Length: 3\r\n", "abc") +
          poziadavka("GET /hra/index.html") +
          poziadavka("GET /healthz", hostA + "Connection: close\r\n"));
  EXPECT_EQ(statusOdpovede(s.odpoved()), 200);
  EXPECT_NE(s.odpoved().find("<title>nauvik</title>"), std::string::npos);
  EXPECT_EQ(statusOdpovede(s.odpoved()), 200);
  EXPECT_TRUE(s.zatvorene(2s));
}

// Only the header is sent at first, and the body waits for the interim answer. The final 400 names
// the missing 'replay' and not 'name', which shows that the body sent afterwards was really read.
TEST_F(ServerHttp, AClientThatAsksToContinueGetsTheWordBeforeSendingItsBody) {
  Tserver server(databaza(), {"--rate", "0"}, log());
  TsuroveSpojenie s(server.port());
  const std::string telo = "{\"name\": \"a\"}";
  s.posli(poziadavka("POST /api/v1/scores",
                     hostA +
                         "Expect: 100-continue\r\nContent-Type: application/json\r\n"
                         "Content-Length: " +
                         std::to_string(telo.size()) + "\r\n"));
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(s.odpoved().rfind("HTTP/1.1 100 Continue\r\n", 0), 0u);
  s.posli(telo);
  const std::string odpoved = s.odpoved();
  EXPECT_EQ(statusOdpovede(odpoved), 400) << odpoved;
  EXPECT_NE(odpoved.find("'replay' is missing"), std::string::npos) << odpoved;
}

TEST_F(ServerHttp, HeadAnswersAsGetWithoutTheBody) {
  Tserver server(databaza(), {}, log());
  TsuroveSpojenie s(server.port());
  // Both requests are sent together, so a body wrongly sent after the HEAD would land in front of
  // the GET's status line.
  s.posli(poziadavka("HEAD /healthz") + poziadavka("GET /healthz"));
  const std::string hlava = s.odpoved(5s, true);
  EXPECT_EQ(statusOdpovede(hlava), 200);
  // The length is that of the body a GET would get, "ok" and a line feed, though none of it is
  // sent here.
  EXPECT_NE(hlava.find("Content-Length: 3\r\n"), std::string::npos) << hlava;
  EXPECT_EQ(hlava.substr(hlava.size() - 4), "\r\n\r\n");
  // The GET behind it starts right where the HEAD's header ended.
  const std::string get = s.odpoved();
  EXPECT_EQ(statusOdpovede(get), 200) << get;
  EXPECT_EQ(get.substr(get.size() - 3), "ok\n");
}

TEST_F(ServerHttp, AThousandRequestsOnOneKeptAliveConnection) {
  Tserver server(databaza(), {}, log());
  TsuroveSpojenie s(server.port());
  for (int i = 0; i < 1000; ++i) {
    // Even turns ask for the table and odd ones for /healthz. The first failure ends the test,
    // since every later request depends on the same connection.
    ASSERT_TRUE(s.posli(poziadavka(i % 2 ? "GET /healthz" : "GET /api/v1/scores?limit=5")));
    const std::string odpoved = s.odpoved();
    ASSERT_EQ(statusOdpovede(odpoved), 200) << "request " << i << ": " << odpoved;
    ASSERT_EQ(odpoved.find("Connection: close"), std::string::npos) << "request " << i;
  }
}

// Slow clients trickle their headers in, a byte every 100 ms, while a normal client asks for the
// table and /healthz all along: every one of its requests is answered, and every slow
// connection is closed at its deadline (--client-timeout from its start), not later.
TEST_F(ServerHttp, SlowClientsAreClosedAtTheirDeadlineWhileOthersAreServed) {
  constexpr size_t pomalych = 200;
  // Two threads face 200 slow connections, so a server that gave a thread to each connection until
  // its header was complete would leave the normal client waiting. All of them come from one
  // address, hence the 0 for the cap per address.
  Tserver server(databaza(),
                 {"--client-timeout", "2", "--http-threads", "2", "--max-per-address", "0"}, log());
  std::vector<std::unique_ptr<TsuroveSpojenie>> spojenia;
  // Connections close in any order, so the end times are sized beforehand and written by index,
  // while the start times are appended in order.
  std::vector<hodiny::time_point> zaciatky, konce(pomalych);
  const std::string text =
      poziadavka("GET /api/v1/scores", hostA + "X-Pomaly: " + std::string(100, 'x') + "\r\n");
  for (size_t i = 0; i < pomalych; ++i) {
    spojenia.push_back(std::make_unique<TsuroveSpojenie>(server.port()));
    zaciatky.push_back(hodiny::now());
  }
  std::atomic<bool> hotovo{false};
  std::atomic<int> odpovede{0}, chyby{0};
  std::thread normalny([&] {
    auto k = server.klient();
    k->set_keep_alive(true);
    k->set_read_timeout(5, 0);
    for (int i = 0; !hotovo; ++i) {
      const auto r = k->Get(i % 2 ? "/healthz" : "/api/v1/scores");
      if (r && r->status == 200) {
        ++odpovede;
      } else {
        ++chyby;
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  // One byte to every slow connection in turn each 100 ms, until the server closes it.
  size_t otvorene = pomalych;
  std::vector<size_t> poslane(pomalych, 0);
  const auto koniec = hodiny::now() + 8s;
  while (otvorene > 0 && hodiny::now() < koniec) {
    for (size_t i = 0; i < pomalych; ++i) {
      if (!spojenia[i]) continue;
      pollfd p{spojenia[i]->fd(), POLLIN, 0};
      if (poll(&p, 1, 0) > 0) {  // closed (or answered, which it must not be)
        // Reading to the end tells a plain close from an answer: any byte received counts as a
        // failure.
        EXPECT_EQ(spojenia[i]->vsetko(100ms), "") << "slow connection " << i << " was answered";
        konce[i] = hodiny::now();
        spojenia[i].reset();
        --otvorene;
        continue;
      }
      // The text ends in \r\n\r\n, so size() - 5 is the last x before it. Once the index gets
      // there the same x is sent again and again, and the header never becomes complete.
      spojenia[i]->posli(std::string(1, text[std::min(poslane[i]++, text.size() - 5)]));
    }
    std::this_thread::sleep_for(100ms);
  }
  // Must come before the join, as the client's loop ends on nothing else.
  hotovo = true;
  normalny.join();
  EXPECT_EQ(otvorene, 0u) << "slow connections still open after 8 s";
  for (size_t i = 0; i < pomalych; ++i) {
    // One still open has no end time to measure; the check on otvorene has already reported it.
    if (spojenia[i]) continue;
    const double s = std::chrono::duration<double>(konce[i] - zaciatky[i]).count();
    // The clock here starts just after the connection is made, perhaps a little later than the
    // server's, so slightly under the 2 s is accepted.
    EXPECT_GE(s, 1.9) << "slow connection " << i;
    EXPECT_LE(s, 3.5) << "slow connection " << i;
  }
  EXPECT_EQ(chyby, 0);
  EXPECT_GE(odpovede, 10);
}

TEST_F(ServerHttp, ABodySlowerThanTheLeastRateIsCutAtItsDeadline) {
  // 1 s of allowance and 1,000 bytes at 1,000 bytes a second: 2 s for the body.
  Tserver server(databaza(), {"--client-timeout", "1", "--min-rate", "1000"}, log());
  TsuroveSpojenie pomaly(server.port());
  pomaly.posli(poziadavka("POST /api/v1/scores",
                          hostA + "Content-Type: application/json\r\nContent-Length: 1000\r\n"));
  const auto zaciatok = hodiny::now();
  bool zatvorene = false;
  while (!zatvorene && hodiny::now() - zaciatok < 6s) {
    // About ten bytes a second, a hundredth of the least rate: when the 2 s are up only some
    // twenty of the 1,000 bytes have come. The wait for the close also spaces the bytes out.
    pomaly.posli("x");
    zatvorene = pomaly.zatvorene(100ms);
  }
  const double s = std::chrono::duration<double>(hodiny::now() - zaciatok).count();
  EXPECT_TRUE(zatvorene);
  EXPECT_GE(s, 1.8);
  EXPECT_LE(s, 3.5);
  // One that keeps to the rate is read whole.
  TsuroveSpojenie rychly(server.port());
  rychly.posli(poziadavka("POST /api/v1/scores",
                          hostA + "Content-Type: application/json\r\nContent-Length: 2\r\n"));
  // Half a second lies well within the allowance of 1 s plus 2 ms for two bytes. The 400 is then
  // an answer to the contents, since "{}" has no name.
  std::this_thread::sleep_for(500ms);
  rychly.posli("{}");
  EXPECT_EQ(statusOdpovede(rychly.odpoved()), 400);
}

// The long client timeout keeps the idle connections from being closed at their deadline in the
// middle of the test, which would free places too early.
TEST_F(ServerHttp, ConnectionsAreCappedFromOneAddressAndInAll) {
  Tserver server(databaza(),
                 {"--max-per-address", "3", "--max-connections", "5", "--client-timeout", "30"},
                 log());
  // The connection is a local, so it closes on return and a probe holds its place only briefly.
  auto odpovedNa = [&](const std::string& zAdresy) {
    TsuroveSpojenie s(server.port(), zAdresy);
    s.posli(poziadavka("GET /healthz"));
    return statusOdpovede(s.odpoved());
  };
  std::vector<std::unique_ptr<TsuroveSpojenie>> drzane;
  for (int i = 0; i < 3; ++i) drzane.push_back(std::make_unique<TsuroveSpojenie>(server.port()));
  std::this_thread::sleep_for(200ms);  // accepted and counted
  EXPECT_EQ(odpovedNa("127.0.0.1"), 503);
  // With three held this probe is the fourth, still below the five allowed in all.
  EXPECT_EQ(odpovedNa("127.0.0.2"), 200);  // another address is not held back
  drzane.push_back(std::make_unique<TsuroveSpojenie>(server.port(), "127.0.0.2"));
  drzane.push_back(std::make_unique<TsuroveSpojenie>(server.port(), "127.0.0.3"));
  std::this_thread::sleep_for(200ms);
  // Held are three, one and one. This address has none of its own, so only the total can refuse
  // it.
  EXPECT_EQ(odpovedNa("127.0.0.4"), 503);  // five in all
  // The places come back as the connections close.
  drzane.clear();
  // Gives the server time to notice the closes before the places are asked for again.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(odpovedNa("127.0.0.1"), 200);
  EXPECT_EQ(odpovedNa("127.0.0.4"), 200);
}

}  // namespace
