#pragma once

#include <string>
#include <vector>

class Tmetriky;
class Tobmedzenie;
class Toverovatelia;
class Tsmerovac;
class Tulozisko;

struct TnastaveniaApi {
  std::vector<std::string> proxy;  // trusted reverse proxies: they give the client's address
  std::string hra;                 // the browser game the leaderboard's links open; "": none
  std::string verejnaAdresa;       // this server as the game's page reaches it; "" = same host
  bool metrikyInde = false;        // /metrics has an address of its own (--metrics-listen)
};

// The routes of API version 1, the leaderboard page, /healthz and /metrics (unless it is
// elsewhere), and the limits on every request (body size, CORS). overovatelia may be null: a server that only takes scores in.
// /metrics and /healthz, for the address of the metrics alone.
void nastavMetriky(Tsmerovac& server, Tulozisko& ulozisko, Tmetriky& metriky);

void nastavApi(Tsmerovac& server, Tulozisko& ulozisko, Tmetriky& metriky,
               Tobmedzenie& obmedzenie, Toverovatelia* overovatelia, const TnastaveniaApi& nastavenia);
