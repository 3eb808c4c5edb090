#include "server/api.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "server/hlasenia.h"
#include "server/metriky.h"
#include "server/obmedzenie.h"
#include "server/overovanie.h"
#include "server/podanie.h"
#include "server/smerovac.h"
#include "server/strana.h"
#include "server/ulozisko.h"

namespace {

using json = nlohmann::json;

constexpr const char* typJson = "application/json";

void odpovedzJson(Todpoved& res, int status, const json& telo) {
  res.status = status;
  // Names are any UTF-8 a player typed; a broken sequence in the database must not stop an answer.
  res.obsah(telo.dump(-1, ' ', false, json::error_handler_t::replace) + "\n", typJson);
}

void chyba(Todpoved& res, int status, const std::string& sprava) {
  chybaJson(res, status, sprava);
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
bool parameter(const Tpoziadavka& req, const char* meno, int64_t od, int64_t po, int64_t& hodnota,
               std::string& sprava) {
  const std::string text = req.parameter(meno);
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

void pridajZdravie(Tsmerovac& server, Tulozisko& ulozisko) {
  server.pridaj("GET", "/healthz", "/healthz", [&](const Tpoziadavka&, Todpoved& res) {
    ulozisko.over();
    res.obsah("ok\n", "text/plain");
  });
}

}  // namespace

void nastavMetriky(Tsmerovac& server, Tulozisko& ulozisko, Tmetriky& metriky) {
  pridajZdravie(server, ulozisko);
  server.pridaj("GET", "/metrics", "/metrics", [&](const Tpoziadavka&, Todpoved& res) {
    // The metrics matter most while the database is away: they are served without its counts.
    std::optional<Tpocty> pocty;
    try {
      pocty = ulozisko.pocty();
    } catch (const std::exception& e) {
      hlas(std::string("metrics without the database's counts: ") + e.what());
    }
    res.obsah(metriky.text(pocty, terazMs()), "text/plain; version=0.0.4");
  });
}

void nastavApi(Tsmerovac& server, Tulozisko& ulozisko, Tmetriky& metriky, Tobmedzenie& obmedzenie,
               Toverovatelia* overovatelia, const TnastaveniaApi& nastavenia) {
  // Checked on the header, before any of the body is read; each closes the connection, so the
  // body's bytes are never taken for the next request.
  server.predCitanim([&metriky](const Tpoziadavka& req, Todpoved& res) {
    const bool podanie = req.cesta == "/api/v1/scores";
    if (req.maHlavicku("Content-Length") &&
        std::strtoull(req.hlavicka("Content-Length").c_str(), nullptr, 10) > najdlhsiePodanie) {
      if (podanie) metriky.podanie(Tmetriky::Podanie::velke);
      chyba(res, 413, "the body is longer than " + std::to_string(najdlhsiePodanie) + " bytes");
      return true;
    }
    // A body must say its length up front, so a long one is refused before it is read (every
    // browser and HTTP library sends the length of a text it posts).
    if (req.metoda == "POST" && !req.maHlavicku("Content-Length")) {
      if (podanie) metriky.podanie(Tmetriky::Podanie::zle);
      chyba(res, 411, "send the body with its Content-Length");
      return true;
    }
    // A form is not what the API reads; it is refused as such rather than as bad JSON.
    const std::string typ = req.hlavicka("Content-Type");
    if (req.metoda == "POST" && (typ.rfind("application/x-www-form-urlencoded", 0) == 0 ||
                                 typ.rfind("multipart/form-data", 0) == 0)) {
      if (podanie) metriky.podanie(Tmetriky::Podanie::zle);
      chyba(res, 415, "send the body as JSON, with Content-Type: application/json");
      return true;
    }
    return false;
  });
  server.predTrasou([](const Tpoziadavka& req, Todpoved& res) {
    if (req.cesta.rfind("/api/", 0) == 0) res.hlavicka("Access-Control-Allow-Origin", "*");
  });

  server.pridaj("OPTIONS", R"(/api/v1/.*)", "/api/v1/*", [](const Tpoziadavka&, Todpoved& res) {
    res.status = 204;
    res.hlavicka("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
    res.hlavicka("Access-Control-Allow-Headers", "Content-Type");
    res.hlavicka("Access-Control-Max-Age", "86400");
  });

  server.pridaj("POST", "/api/v1/scores", "/api/v1/scores",
                [&, overovatelia](const Tpoziadavka& req, Todpoved& res) {
                  const std::string adresa = adresaKlienta(
                      req.adresa, req.vsetkyHlavicky("X-Forwarded-For"), nastavenia.proxy);
                  if (const std::optional<int> za =
                          obmedzenie.skus(adresa, std::chrono::steady_clock::now())) {
                    metriky.podanie(Tmetriky::Podanie::obmedzene);
                    res.hlavicka("Retry-After", std::to_string(*za));
                    chyba(res, 429,
                          "too many submissions from " + adresa + ": try again in " +
                              std::to_string(*za) + " s");
                    return;
                  }
                  Tpodanie podanie;
                  std::string sprava;
                  if (!citajPodanie(req.telo, podanie, sprava)) {
                    metriky.podanie(Tmetriky::Podanie::zle);
                    chyba(res, 400, sprava);
                    return;
                  }
                  const auto [polozka, nova] = ulozisko.podaj(podanie, terazMs());
                  metriky.podanie(nova ? Tmetriky::Podanie::prijate : Tmetriky::Podanie::opakovane);
                  if (nova && overovatelia != nullptr) overovatelia->zobud();
                  json odpoved = {{"id", polozka.id}, {"status", polozka.stav}};
                  if (polozka.stav == stavOdmietnute) odpoved["reason"] = polozka.dovod;
                  if (polozka.stav != stavCaka) res.verdikt = polozka.stav;
                  odpovedzJson(res, 202, odpoved);
                });

  server.pridaj(
      "GET", "/api/v1/scores", "/api/v1/scores", [&](const Tpoziadavka& req, Todpoved& res) {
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

  server.pridaj("GET", R"(/api/v1/scores/([0-9a-f]{32}))", "/api/v1/scores/{id}",
                [&](const Tpoziadavka& req, Todpoved& res) {
                  const std::optional<Tpolozka> p = ulozisko.polozka(req.zhody[1]);
                  if (!p) {
                    chyba(res, 404, "no submission with this id");
                    return;
                  }
                  if (p->stav != stavCaka) res.verdikt = p->stav;
                  odpovedzJson(res, 200, polozkaJson(*p));
                });

  server.pridaj("GET", R"(/api/v1/replays/([0-9a-f]{32}))", "/api/v1/replays/{id}",
                [&](const Tpoziadavka& req, Todpoved& res) {
                  const std::optional<std::string> text = ulozisko.zaznam(req.zhody[1]);
                  if (!text) {
                    chyba(res, 404, "no replay with this id");
                    return;
                  }
                  // A replay never changes once kept: its id is its hash.
                  res.hlavicka("Cache-Control", "public, max-age=31536000, immutable");
                  res.obsah(*text, "text/plain; charset=utf-8");
                });

  server.pridaj("GET", "/", "/", [&](const Tpoziadavka&, Todpoved& res) {
    std::array<std::vector<Tpolozka>, 3> tabulky;
    for (int32_t o = 1; o <= 3; ++o)
      tabulky[static_cast<size_t>(o - 1)] = ulozisko.tabulka(o, 100, 0);
    res.hlavicka("Cache-Control", "no-cache");
    res.obsah(stranaTabulky(tabulky, nastavenia.hra, nastavenia.verejnaAdresa),
              "text/html; charset=utf-8");
  });

  if (nastavenia.metrikyInde) {
    pridajZdravie(server, ulozisko);
  } else {
    nastavMetriky(server, ulozisko, metriky);
  }

  // What can fail inside a handler is the database: 503, and the server goes on.
  server.priChybe([&metriky](const Tpoziadavka& req, Todpoved& res, const std::string& sprava) {
    hlas(req.metoda + " " + req.cesta + ": " + sprava);
    if (req.metoda == "POST" && req.cesta == "/api/v1/scores")
      metriky.podanie(Tmetriky::Podanie::chyba);
    chyba(res, 503, "the database cannot be used now; try again later");
  });
}
