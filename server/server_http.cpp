#include "server/server_http.h"

#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <ctime>
#include <optional>
#include <thread>

#include "server/ciel.h"
#include "server/hlasenia.h"
#include "server/smerovac.h"
#include "server/spojenia.h"

namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using hodiny = std::chrono::steady_clock;

namespace {

// The Date every answer carries, made once a second on each thread.
const std::string& datumHttp() {
  thread_local std::time_t kedy = 0;
  thread_local std::string text;
  const std::time_t teraz = std::time(nullptr);
  if (teraz != kedy) {
    kedy = teraz;
    std::tm tm{};
    gmtime_r(&teraz, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    text = buf;
  }
  return text;
}

std::string adresaPeera(const tcp::socket& s) {
  beast::error_code ec;
  const tcp::endpoint e = s.remote_endpoint(ec);
  if (ec) return "";
  const asio::ip::address a = e.address();
  if (a.is_v6() && a.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6()).to_string();
  }
  return a.to_string();
}

// A folded header line (obs-fold): a line break followed by a space or a tab, before the empty
// line that ends the header. RFC 9112 lets a server refuse it, and a proxy in front may read it
// otherwise than the parser here would.
bool zlozenaHlavicka(std::string_view data, bool poPrvomRiadku) {
  if (poPrvomRiadku && !data.empty() && (data.front() == ' ' || data.front() == '\t')) return true;
  const size_t koniec = data.find("\r\n\r\n");
  const std::string_view hlavicka =
      data.substr(0, koniec == std::string_view::npos ? data.size() : koniec + 2);
  for (size_t i = hlavicka.find('\n'); i != std::string_view::npos && i + 1 < hlavicka.size();
       i = hlavicka.find('\n', i + 1)) {
    if (hlavicka[i + 1] == ' ' || hlavicka[i + 1] == '\t') return true;
  }
  return false;
}

}  // namespace

struct TserverHttp::Jadro {
  Jadro(const Tsmerovac& s, TnastaveniaHttp n)
      : smerovac(s),
        nastavenia(std::move(n)),
        pocet(nastavenia.najviacSpojeni, nastavenia.zAdresy, nastavenia.proxy),
        obsluhy(std::max<size_t>(1, nastavenia.vlakna)),
        akceptor(ioc) {}

  const Tsmerovac& smerovac;
  const TnastaveniaHttp nastavenia;
  TpocetSpojeni pocet;  // outlives the sessions still queued in ioc
  std::function<void(const TkoniecPoziadavky&)> poPoziadavke;
  std::function<void(bool)> priOdmietnuti;
  asio::io_context ioc;
  asio::thread_pool obsluhy;  // destroyed before ioc: its queued routes hold sessions
  tcp::acceptor akceptor;
  std::vector<std::thread> vlakna;
  bool bezi = false;

  std::chrono::milliseconds casNa(uint64_t bajty) const {
    return nastavenia.casHlavicky +
           std::chrono::milliseconds(static_cast<int64_t>(1000.0 * static_cast<double>(bajty) /
                                                          nastavenia.najmenejBajtovZaSekundu));
  }
  void prijmi();
  void prijate(beast::error_code ec, tcp::socket socket);
  void odmietni(tcp::socket socket, bool zAdresy);
};

namespace {

class Trelacia : public std::enable_shared_from_this<Trelacia> {
 public:
  Trelacia(tcp::socket&& socket, TserverHttp::Jadro& jadro, TpocetSpojeni::Miesto miesto,
           std::string adresa)
      : stream_(std::move(socket)),
        buffer_(jadro.nastavenia.najdlhsiaHlavicka + 4096),
        jadro_(jadro),
        miesto_(std::move(miesto)),
        adresa_(std::move(adresa)) {}

  void zacni() {
    asio::dispatch(stream_.get_executor(),
                   beast::bind_front_handler(&Trelacia::dalsia, shared_from_this()));
  }

 private:
  // Waits for the next request: the whole header must come by the deadline set here, however
  // slowly its bytes trickle in.
  void dalsia() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(jadro_.nastavenia.najdlhsiaHlavicka));
    parser_->body_limit(jadro_.nastavenia.najdlhsieTelo);
    koniec_ = TkoniecPoziadavky{};
    koniec_.adresa = adresa_;
    zacate_ = false;
    prvyRiadok_ = false;
    stream_.expires_after(jadro_.nastavenia.casHlavicky);
    hlavicka();
  }

  void hlavicka() {
    if (buffer_.size() > 0) {
      if (!zacate_) {
        zacate_ = true;
        zaciatok_ = hodiny::now();
      }
      const auto* data = static_cast<const char*>(buffer_.data().data());
      if (zlozenaHlavicka(std::string_view(data, buffer_.size()), prvyRiadok_)) {
        return odmietni(400, "bad request: a folded header line (obsolete line folding)");
      }
      beast::error_code ec;
      const size_t n = parser_->put(buffer_.data(), ec);
      buffer_.consume(n);
      if (n > 0) prvyRiadok_ = true;
      if (!ec) return poHlavicke();
      if (ec != http::error::need_more) return zlaHlavicka(ec);
    }
    const size_t miesto = buffer_.max_size() - buffer_.size();
    if (miesto == 0) return odmietni(431, "the header is too long");
    stream_.async_read_some(buffer_.prepare(std::min<size_t>(4096, miesto)),
                            beast::bind_front_handler(&Trelacia::precitane, shared_from_this()));
  }

  void precitane(beast::error_code ec, size_t n) {
    if (ec) return prerusene(ec);
    buffer_.commit(n);
    hlavicka();
  }

  void zlaHlavicka(beast::error_code ec) {
    if (ec == http::error::header_limit) {
      return odmietni(431, "the header is longer than " +
                               std::to_string(jadro_.nastavenia.najdlhsiaHlavicka) + " bytes");
    }
    if (ec == http::error::body_limit) {
      // The whole header is read: the routes' own checks say how (413, counted as theirs).
      if (!precitajHlavicku()) return;
      if (std::optional<Todpoved> o = jadro_.smerovac.skontroluj(poziadavka_)) {
        return odpovedz(std::move(*o));
      }
      return odmietni(413, "the body is longer than " +
                               std::to_string(jadro_.nastavenia.najdlhsieTelo) + " bytes");
    }
    odmietni(400, "bad request: " + ec.message());
  }

  // The request's line and fields as the routes see them; false (answered) when its target
  // cannot be read.
  bool precitajHlavicku() {
    const auto& req = parser_->get();
    poziadavka_ = Tpoziadavka{};
    poziadavka_.metoda = std::string(req.method_string());
    poziadavka_.adresa = adresa_;
    for (const auto& pole : req) {
      poziadavka_.hlavicky.emplace_back(std::string(pole.name_string()), std::string(pole.value()));
    }
    koniec_.metoda = poziadavka_.metoda;
    koniec_.cesta = std::string(req.target());
    koniec_.preposlane = poziadavka_.vsetkyHlavicky("X-Forwarded-For");
    Tciel ciel;
    std::string chyba;
    if (!citajCiel(std::string_view(req.target().data(), req.target().size()), ciel, chyba)) {
      odmietni(400, "bad request: " + chyba);
      return false;
    }
    poziadavka_.cesta = std::move(ciel.cesta);
    poziadavka_.parametre = std::move(ciel.parametre);
    koniec_.cesta = poziadavka_.cesta;
    return true;
  }

  void poHlavicke() {
    if (!precitajHlavicku()) return;
    const auto& req = parser_->get();
    const auto hosty = req.equal_range(http::field::host);
    if (req.version() >= 11 && std::distance(hosty.first, hosty.second) != 1) {
      return odmietni(400, "bad request: an HTTP/1.1 request names its Host once");
    }
    // One rule for a body of unknown length: it is never read. A chunked body could be
    // endless, and every client that posts a text knows its length (411, below); a body whose
    // last coding is not chunked has no end a reader can find (RFC 9112 6.3).
    const bool kodovanie = req.count(http::field::transfer_encoding) > 0;
    if (kodovanie && !parser_->chunked()) {
      return odmietni(400, "bad request: a Transfer-Encoding this server does not read");
    }
    if (std::optional<Todpoved> o = jadro_.smerovac.skontroluj(poziadavka_)) {
      return odpovedz(std::move(*o));
    }
    if (kodovanie) return odmietni(411, "send the body with its Content-Length");
    if (parser_->is_done()) return vybav();
    if (beast::iequals(req[http::field::expect], "100-continue") && req.version() >= 11) {
      // The client waits for a word before it sends the body.
      auto pokracuj =
          std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
      stream_.expires_after(jadro_.nastavenia.casHlavicky);
      return http::async_write(stream_, *pokracuj,
                               [self = shared_from_this(), pokracuj](beast::error_code ec, size_t) {
                                 if (ec) return self->prerusene(ec);
                                 self->citajTelo();
                               });
    }
    citajTelo();
  }

  // The body, by a deadline that grows with its announced length at the least rate.
  void citajTelo() {
    stream_.expires_after(jadro_.casNa(parser_->content_length().value_or(0)));
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, size_t) {
                       if (ec) return self->prerusene(ec);
                       self->vybav();
                     });
  }

  // The route runs on the routes' pool; its answer comes back to this session's strand.
  void vybav() {
    poziadavka_.telo = std::move(parser_->get().body());
    hlava_ = parser_->get().method() == http::verb::head;
    udrzat_ = parser_->get().keep_alive();
    stream_.expires_never();  // the route's time is not the client's
    asio::post(jadro_.obsluhy, [self = shared_from_this()] {
      Todpoved o = self->jadro_.smerovac.vybav(self->poziadavka_);
      asio::post(self->stream_.get_executor(),
                 [self, o = std::move(o)]() mutable { self->odpovedz(std::move(o)); });
    });
  }

  void odmietni(int status, const std::string& sprava) {
    Todpoved o;
    chybaJson(o, status, sprava);
    o.zavriet = true;
    o.trasa = "other";
    koniec_.chyba = sprava;
    udrzat_ = false;
    hlava_ = false;
    odpovedz(std::move(o));
  }

  void odpovedz(Todpoved o) {
    if (!zacate_) zaciatok_ = hodiny::now();
    odpoved_ = {};
    odpoved_.version(11);
    odpoved_.result(static_cast<unsigned>(o.status));
    for (const auto& [meno, hodnota] : o.hlavicky) odpoved_.set(meno, hodnota);
    odpoved_.set(http::field::date, datumHttp());
    koniec_.status = o.status;
    koniec_.bajty = hlava_ ? 0 : o.telo.size();
    koniec_.trasa = std::move(o.trasa);
    koniec_.verdikt = std::move(o.verdikt);
    odpoved_.body() = std::move(o.telo);
    odpoved_.prepare_payload();
    // No length at all on an answer that never has a body (RFC 9110 8.6).
    if (o.status == 204 || o.status == 304) odpoved_.erase(http::field::content_length);
    if (hlava_) odpoved_.body().clear();  // the length stays that of the GET
    zavriet_ = o.zavriet || !udrzat_;
    odpoved_.keep_alive(!zavriet_);
    stream_.expires_after(jadro_.casNa(odpoved_.body().size()));
    http::async_write(stream_, odpoved_,
                      beast::bind_front_handler(&Trelacia::napisane, shared_from_this()));
  }

  void napisane(beast::error_code ec, size_t) {
    if (ec) koniec_.chyba = "the answer could not be written: " + ec.message();
    ohlas();
    if (ec) return;
    if (zavriet_) return zatvor();
    dalsia();
  }

  void ohlas() {
    koniec_.sekundy = std::chrono::duration<double>(hodiny::now() - zaciatok_).count();
    if (jadro_.poPoziadavke) jadro_.poPoziadavke(koniec_);
  }

  // A request that ended without an answer: the client went, or missed its deadline.
  void prerusene(beast::error_code ec) {
    if (!zacate_) return;  // a kept-alive connection that closed, or idled out, between requests
    if (ec == beast::error::timeout) {
      koniec_.status = 408;
      koniec_.chyba = "the client did not send the request in time";
    } else {
      koniec_.chyba = "the client went: " + ec.message();
    }
    ohlas();
  }

  // Half-closes, then reads what the client still sends for a moment, so the answer reaches it
  // before the connection ends (closing with unread bytes would reset it).
  void zatvor() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (ec) return;
    stream_.expires_after(std::chrono::seconds(2));
    dozvuk();
  }

  void dozvuk() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(4096),
                            [self = shared_from_this()](beast::error_code ec, size_t) {
                              if (!ec) self->dozvuk();
                            });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  TserverHttp::Jadro& jadro_;
  TpocetSpojeni::Miesto miesto_;
  const std::string adresa_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Tpoziadavka poziadavka_;
  http::response<http::string_body> odpoved_;
  TkoniecPoziadavky koniec_;
  hodiny::time_point zaciatok_{};
  bool zacate_ = false;      // a byte of this request has come
  bool prvyRiadok_ = false;  // the parser has taken the request line
  bool hlava_ = false;
  bool udrzat_ = true;
  bool zavriet_ = false;
};

}  // namespace

void TserverHttp::Jadro::prijmi() {
  akceptor.async_accept(asio::make_strand(ioc),
                        [this](beast::error_code ec, tcp::socket s) { prijate(ec, std::move(s)); });
}

void TserverHttp::Jadro::prijate(beast::error_code ec, tcp::socket socket) {
  if (ec == asio::error::operation_aborted || !akceptor.is_open()) return;
  if (ec) {
    hlas("cannot accept a connection: " + ec.message());
    // Out of file descriptors: the open connections end by their deadlines; try again soon.
    auto pauza = std::make_shared<asio::steady_timer>(ioc, std::chrono::milliseconds(100));
    pauza->async_wait([this, pauza](beast::error_code) { prijmi(); });
    return;
  }
  beast::error_code ignoruj;
  socket.set_option(tcp::no_delay(true), ignoruj);
  std::string adresa = adresaPeera(socket);
  std::string preco;
  bool zAdresy = false;
  TpocetSpojeni::Miesto miesto = pocet.pridel(adresa, preco, zAdresy);
  if (miesto) {
    std::make_shared<Trelacia>(std::move(socket), *this, std::move(miesto), std::move(adresa))
        ->zacni();
  } else {
    odmietni(std::move(socket), zAdresy);
  }
  prijmi();
}

// Over a cap a connection gets one short answer, written without waiting, and is closed: it
// holds no file descriptor beyond this moment.
void TserverHttp::Jadro::odmietni(tcp::socket socket, bool zAdresy) {
  const std::string telo = "{\"error\":\"too many connections: try again later\"}\n";
  const std::string text =
      "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
      "Retry-After: 1\r\nConnection: close\r\nContent-Length: " +
      std::to_string(telo.size()) + "\r\n\r\n" + telo;
  beast::error_code ec;
  socket.non_blocking(true, ec);
  socket.write_some(asio::buffer(text), ec);
  socket.shutdown(tcp::socket::shutdown_send, ec);
  socket.close(ec);
  if (priOdmietnuti) priOdmietnuti(zAdresy);
}

TserverHttp::TserverHttp(const Tsmerovac& smerovac, TnastaveniaHttp nastavenia)
    : jadro_(std::make_unique<Jadro>(smerovac, std::move(nastavenia))) {
  const TnastaveniaHttp& n = jadro_->nastavenia;
  const std::string kde = n.adresa + ":" + std::to_string(n.port);
  beast::error_code ec;
  tcp::resolver resolver(jadro_->ioc);
  const auto adresy = resolver.resolve(n.adresa, std::to_string(n.port),
                                       tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  if (ec || adresy.empty()) {
    throw std::runtime_error("cannot listen on " + kde + ": " +
                             (ec ? ec.message() : "no such address"));
  }
  const tcp::endpoint bod = adresy.begin()->endpoint();
  tcp::acceptor& a = jadro_->akceptor;
  a.open(bod.protocol(), ec);
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(bod, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) throw std::runtime_error("cannot listen on " + kde + ": " + ec.message());
}

TserverHttp::~TserverHttp() {
  zastav();
}

int TserverHttp::port() const {
  beast::error_code ec;
  return jadro_->akceptor.local_endpoint(ec).port();
}

void TserverHttp::poPoziadavke(std::function<void(const TkoniecPoziadavky&)> obsluha) {
  jadro_->poPoziadavke = std::move(obsluha);
}

void TserverHttp::priOdmietnuti(std::function<void(bool)> obsluha) {
  jadro_->priOdmietnuti = std::move(obsluha);
}

size_t TserverHttp::otvoreneSpojenia() const {
  return jadro_->pocet.otvorene();
}

void TserverHttp::spusti() {
  if (jadro_->bezi) return;
  jadro_->bezi = true;
  jadro_->prijmi();
  for (size_t i = 0; i < std::max<size_t>(1, jadro_->nastavenia.vlaknaIo); ++i) {
    jadro_->vlakna.emplace_back([this] { jadro_->ioc.run(); });
  }
}

void TserverHttp::zastav() {
  if (!jadro_ || !jadro_->bezi) return;
  jadro_->bezi = false;
  jadro_->ioc.stop();
  for (std::thread& v : jadro_->vlakna) v.join();
  jadro_->vlakna.clear();
  beast::error_code ec;
  jadro_->akceptor.close(ec);
  jadro_->obsluhy.stop();
  jadro_->obsluhy.join();
}
