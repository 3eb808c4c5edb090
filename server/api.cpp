#include "server/api.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "server/metriky.h"
#include "server/obmedzenie.h"
#include "server/overovanie.h"
#include "server/podanie.h"
#include "server/strana.h"
#include "server/ulozisko.h"

namespace {

using json = nlohmann::json;

constexpr const char* typJson = "application/json";

void odpovedzJson(httplib::Response& res, int status, const json& telo) {
  res.status = status;
  // Names are any UTF-8 a player typed; a broken sequence in the database must not stop an answer.
  res.set_content(telo.dump(-1, ' ', false, json::error_handler_t::replace) + "\n", typJson);
}

void chyba(httplib::Response& res, int status, const std::string& sprava) {
  odpovedzJson(res, status, json{{"error", sprava}});
}

json polozkaJson(const Tpolozka& p) {
  json j = {{"id", p.id},
            {"name", p.meno},
            {"status", p.stav},
            {"score", p.skore},
            {"level", p.level},
            {"difficulty", p.obtiaznost},
            {"ticks", p.tiky},
            {"date", datum(p.podane)},
            {"replay", "/api/v1/replays/" + p.id}};
  if (p.stav == stavOdmietnute) j["reason"] = p.dovod;
  if (p.miesto > 0) j["rank"] = p.miesto;
  return j;
}

// A whole number parameter within [od, po], or its default when it is absent or empty.
bool parameter(const httplib::Request& req, const char* meno, int64_t od, int64_t po,
               int64_t& hodnota, std::string& sprava) {
  const std::string text = req.get_param_value(meno);
  if (text.empty()) return true;
  int64_t cislo = 0;
  auto [koniec, ec] = std::from_chars(text.data(), text.data() + text.size(), cislo);
  if (ec != std::errc() || koniec != text.data() + text.size() || cislo < od || cislo > po) {
    sprava = std::string("'") + meno + "' must be a whole number from " + std::to_string(od) +
             " to " + std::to_string(po);
    return false;
  }
  hodnota = cislo;
  return true;
}

std::string vsetkyHlavicky(const httplib::Request& req, const char* meno) {
  std::string text;
  for (size_t i = 0; i < req.get_header_value_count(meno); ++i) {
    if (!text.empty()) text += ',';
    text += req.get_header_value(meno, i);
  }
  return text;
}

}  // namespace

void nastavApi(httplib::Server& server, Tulozisko& ulozisko, Tmetriky& metriky,
               Tobmedzenie& obmedzenie, Toverovatelia* overovatelia,
               const TnastaveniaApi& nastavenia) {
  server.set_payload_max_length(najdlhsiePodanie);
  // A body announced longer than the limit is refused before any of it is read, and the client
  // told to close the connection, so its bytes are not taken for the next request.
  server.set_pre_routing_handler([&metriky](const httplib::Request& req, httplib::Response& res) {
    if (req.has_header("Content-Length") &&
        req.get_header_value<uint64_t>("Content-Length") > najdlhsiePodanie) {
      if (req.path == "/api/v1/scores") metriky.podanie(Tmetriky::Podanie::velke);
      chyba(res, 413,
            "the body is longer than " + std::to_string(najdlhsiePodanie) + " bytes");
      res.set_header("Connection", "close");
      return httplib::Server::HandlerResponse::Handled;
    }
    // A body must say its length up front, so a long one is refused before it is read (every
    // browser and HTTP library sends the length of a text it posts).
    if (req.method == "POST" && !req.has_header("Content-Length")) {
      if (req.path == "/api/v1/scores") metriky.podanie(Tmetriky::Podanie::zle);
      chyba(res, 411, "send the body with its Content-Length");
      res.set_header("Connection", "close");
      return httplib::Server::HandlerResponse::Handled;
    }
    // A form's body would be parsed as one (and cut at 8 KiB) before any handler saw it.
    const std::string typ = req.get_header_value("Content-Type");
    if (req.method == "POST" && (typ.rfind("application/x-www-form-urlencoded", 0) == 0 ||
                                 typ.rfind("multipart/form-data", 0) == 0)) {
      if (req.path == "/api/v1/scores") metriky.podanie(Tmetriky::Podanie::zle);
      chyba(res, 415, "send the body as JSON, with Content-Type: application/json");
      res.set_header("Connection", "close");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.path.rfind("/api/", 0) == 0) res.set_header("Access-Control-Allow-Origin", "*");
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Options(R"(/api/v1/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", "86400");
  });

  server.Post("/api/v1/scores", [&, overovatelia](const httplib::Request& req,
                                                  httplib::Response& res) {
    const std::string adresa = adresaKlienta(
        req.remote_addr, vsetkyHlavicky(req, "X-Forwarded-For"), nastavenia.proxy);
    if (const std::optional<int> za = obmedzenie.skus(adresa, std::chrono::steady_clock::now())) {
      metriky.podanie(Tmetriky::Podanie::obmedzene);
      res.set_header("Retry-After", std::to_string(*za));
      chyba(res, 429, "too many submissions from " + adresa + ": try again in " +
                          std::to_string(*za) + " s");
      return;
    }
    Tpodanie podanie;
    std::string sprava;
    if (!citajPodanie(req.body, podanie, sprava)) {
      metriky.podanie(Tmetriky::Podanie::zle);
      chyba(res, 400, sprava);
      return;
    }
    const auto [polozka, nova] = ulozisko.podaj(podanie, terazMs());
    metriky.podanie(nova ? Tmetriky::Podanie::prijate : Tmetriky::Podanie::opakovane);
    if (nova && overovatelia != nullptr) overovatelia->zobud();
    json odpoved = {{"id", polozka.id}, {"status", polozka.stav}};
    if (polozka.stav == stavOdmietnute) odpoved["reason"] = polozka.dovod;
    odpovedzJson(res, 202, odpoved);
  });

  server.Get("/api/v1/scores", [&](const httplib::Request& req, httplib::Response& res) {
    int64_t obtiaznost = 0, pocet = 100, od = 0;
    std::string sprava;
    if (!parameter(req, "difficulty", 1, 3, obtiaznost, sprava) ||
        !parameter(req, "limit", 1, 1000, pocet, sprava) ||
        !parameter(req, "offset", 0, 1'000'000'000, od, sprava)) {
      chyba(res, 400, sprava);
      return;
    }
    json zoznam = json::array();
    for (const Tpolozka& p : ulozisko.tabulka(static_cast<int32_t>(obtiaznost), pocet, od)) {
      zoznam.push_back(polozkaJson(p));
    }
    odpovedzJson(res, 200, json{{"scores", zoznam}});
  });

  server.Get(R"(/api/v1/scores/([0-9a-f]{32}))", [&](const httplib::Request& req,
                                                     httplib::Response& res) {
    const std::optional<Tpolozka> p = ulozisko.polozka(req.matches[1]);
    if (!p) {
      chyba(res, 404, "no submission with this id");
      return;
    }
    odpovedzJson(res, 200, polozkaJson(*p));
  });

  server.Get(R"(/api/v1/replays/([0-9a-f]{32}))", [&](const httplib::Request& req,
                                                      httplib::Response& res) {
    const std::optional<std::string> text = ulozisko.zaznam(req.matches[1]);
    if (!text) {
      chyba(res, 404, "no replay with this id");
      return;
    }
    // A replay never changes once kept: its id is its hash.
    res.set_header("Cache-Control", "public, max-age=31536000, immutable");
    res.set_content(*text, "text/plain; charset=utf-8");
  });

  server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
    std::array<std::vector<Tpolozka>, 3> tabulky;
    for (int32_t o = 1; o <= 3; ++o) tabulky[static_cast<size_t>(o - 1)] = ulozisko.tabulka(o, 100, 0);
    res.set_header("Cache-Control", "no-cache");
    res.set_content(stranaTabulky(tabulky, nastavenia.hra, nastavenia.verejnaAdresa),
                    "text/html; charset=utf-8");
  });

  server.Get("/healthz", [&](const httplib::Request&, httplib::Response& res) {
    ulozisko.over();
    res.set_content("ok\n", "text/plain");
  });

  server.Get("/metrics", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(metriky.text(ulozisko.pocty()), "text/plain; version=0.0.4");
  });

  // What can fail inside a handler is the database: 503, and the server goes on.
  server.set_exception_handler([&metriky](const httplib::Request& req, httplib::Response& res,
                                          std::exception_ptr vynimka) {
    std::string sprava = "unknown error";
    try {
      std::rethrow_exception(vynimka);
    } catch (const std::exception& e) {
      sprava = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "nauvik-server: %s %s: %s\n", req.method.c_str(), req.path.c_str(),
                 sprava.c_str());
    if (req.method == "POST" && req.path == "/api/v1/scores")
      metriky.podanie(Tmetriky::Podanie::chyba);
    chyba(res, 503, "the database cannot be used now; try again later");
  });

  server.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413 && req.path == "/api/v1/scores") {
      chyba(res, 413, "the body is longer than " + std::to_string(najdlhsiePodanie) + " bytes");
    } else if (res.status == 404) {
      chyba(res, 404, "no such address: " + req.path);
    } else if (res.status == 405 || res.status == 400) {
      chyba(res, res.status, res.status == 405 ? "method not allowed" : "bad request");
    }
  });
}
