#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Tsmerovac;

struct TnastaveniaHttp {
  std::string adresa = "127.0.0.1";
  int port = 8077;     // 0: any free one
  size_t vlakna = 16;  // threads that run the routes (the database's calls wait there)
  // Threads that read requests and write answers. They never wait on a client or the database,
  // so one is plenty, and it answers soonest: each more thread is one more hand-off between
  // threads on a request's way (measured: the 99th percentile on one kept-alive connection
  // 0.3 to 1.3 ms with one, 0.7 to 2.7 ms with four, on a busy 15-core machine).
  size_t vlaknaIo = 1;
  // A request's whole header must come within this, counted from the connection's start or the
  // end of the answer before; a body and an answer get it too, and more at the least rate.
  std::chrono::milliseconds casHlavicky{5000};
  double najmenejBajtovZaSekundu = 8192;
  size_t najviacSpojeni = 10'000;  // 0: no cap
  size_t zAdresy = 100;            // connections from one address; 0: no cap
  std::vector<std::string> proxy;  // trusted proxies, which the cap from one address spares
  size_t najdlhsieTelo = 256 * 1024;
  size_t najdlhsiaHlavicka = 8 * 1024;
};

// What became of one request: for the access log and the metrics.
struct TkoniecPoziadavky {
  std::string adresa;  // the peer's address
  std::string metoda;
  std::string cesta;       // the path as sent (decoded when it could be read)
  std::string preposlane;  // X-Forwarded-For, every value joined, for a trusted proxy's client
  std::string trasa;       // the route that answered, "other" for none
  std::string verdikt;
  std::string chyba;   // why it ended without an answer, or why it was refused
  int status = 0;      // 0: no answer went out
  size_t bajty = 0;    // the answer's body
  double sekundy = 0;  // from the request's first byte to the answer's last
};

// The HTTP/1.1 server on Boost.Beast: one session a connection, each on a strand of a few I/O
// threads; the routes run on a pool of their own threads, so a slow client holds no thread and a
// slow database holds no connection's I/O. Framing as RFC 9112 wants it, strictly: a
// Content-Length that disagrees with itself or comes with Transfer-Encoding, a folded header
// line, a control character in the target: 400 and the connection closed; a chunked body is
// never read (411); a body over the limit is refused before it is read (413).
class TserverHttp {
 public:
  // Listens at once; throws with a message naming the address when it cannot.
  TserverHttp(const Tsmerovac& smerovac, TnastaveniaHttp nastavenia);
  ~TserverHttp();
  TserverHttp(const TserverHttp&) = delete;
  TserverHttp& operator=(const TserverHttp&) = delete;

  int port() const;
  // Called on a route's thread or an I/O thread when a request has ended; must not block long.
  void poPoziadavke(std::function<void(const TkoniecPoziadavky&)> obsluha);
  // Called when a connection is refused over a cap: whether it was the cap from one address.
  void priOdmietnuti(std::function<void(bool zAdresy)> obsluha);
  void spusti();
  // Stops taking connections and drops the open ones; returns once every thread has ended.
  void zastav();
  size_t otvoreneSpojenia() const;

  struct Jadro;  // the listener and what its sessions share, in server_http.cpp

 private:
  std::unique_ptr<Jadro> jadro_;
};
