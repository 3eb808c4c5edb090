#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/fronta_odoslania.h"

// The page's world scores as it keeps them in localStorage (docs/formats.md): the choice and the
// server's address ("nauvik.svet"), and the queue, one entry a game ("nauvik.svet.hra.<name>").
// Every read goes to the storage itself, since another tab of the page may have written since.
namespace svetStranky {

struct Nastavenia {
  bool zapnute = false;
  std::string adresa;  // ending in '/', or empty: no server known
  bool ponuknute = false;
};

// The server the page's host names (svet.json); until it is known, or without it, none.
void nastavPredvoleny(std::optional<std::string> adresa);
// The settings kept, or the defaults; a damaged entry is set aside and said on the console.
Nastavenia nastavenia();
void uloz(const Nastavenia& n);

struct Hra {
  std::string kluc;  // the whole localStorage key
  PolozkaOdoslania polozka;
};
inline constexpr const char* predponaHry = "nauvik.svet.hra.";

// Every game of the queue, oldest first; a damaged entry is set aside (never deleted), not sent,
// and said on the console.
std::vector<Hra> fronta();
// One game as stored now; nothing when it is gone or damaged.
std::optional<PolozkaOdoslania> citaj(const std::string& kluc);
// Writes a change of state; a fault is said on the console.
void uloz(const Hra& h);
// Queues a new game under its replay's name (a key of its own); returns what went wrong, or
// an empty string: a game is never said to be queued when it is not.
std::string zarad(const std::string& menoZaznamu, const PolozkaOdoslania& p);

}  // namespace svetStranky
