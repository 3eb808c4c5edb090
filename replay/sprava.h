#pragma once

#include <string>
#include <string_view>
#include <vector>

// A message for the player that each front end says in its player's language: a template and
// what fills it. The template's source is Slovak, as every text of the game's translations
// (app/preklady/*.ts keys each by its Slovak source); the English beside it is what nauvik-sim,
// the server and the logs print. %1, %2 ... stand for the parameters.
struct VzorSpravy {
  const char* kontext;  // where the translations keep it
  const char* sk;
  const char* en;
};

struct Sprava {
  const VzorSpravy* vzor = nullptr;
  std::vector<std::string> parametre;

  std::string poAnglicky() const;
};

// The template with %1 ... %9 replaced by the parameters, in one pass: a parameter that holds
// "%2" (a piece of the file quoted) stays as it is.
std::string vyplnVzor(std::string_view vzor, const std::vector<std::string>& parametre);
