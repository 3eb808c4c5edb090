#pragma once

#include <string>
#include <string_view>

#include "session/fronta_odoslania.h"

// What goes over the network for a queued game, with no network: the request a front end makes
// for it (method, path under the server's address, body), and the server's answer read into
// OdpovedServera for the queue's rules.
struct ZiadostOdoslania {
  enum class Druh {
    podanie,  // POST api/v1/scores: the name and the replay
    otazka,   // GET api/v1/scores/<id>: the verdict of a game the server has
  };
  Druh druh = Druh::podanie;
  std::string metoda;  // "POST" or "GET"
  std::string cesta;   // relative to the server's address, which ends in '/'
  std::string telo;    // JSON, for a POST; empty for a GET
};

// An answer that does not come in this time counts as none.
inline constexpr int cakanieNaOdpovedMs = 15000;
// Only this much of an answer is read: the server's are a few hundred bytes.
inline constexpr size_t najdlhsiaOdpoved = 64 * 1024;

// The request for an entry as it stands: a game the server has is asked about, any other sent.
ZiadostOdoslania ziadostPre(const PolozkaOdoslania& p);

// The server's answer: its status (0: none came, chybaSiete says why), its body as it came
// (JSON, possibly not), its Retry-After header (whole seconds; empty when absent).
OdpovedServera citajOdpovedServera(int kod, std::string_view telo, std::string_view znovuZa,
                                   std::string_view chybaSiete = {});
