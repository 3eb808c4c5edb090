#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "objects/klavesy.h"
#include "replay/prikaz.h"
#include "replay/sprava.h"

// A script: one command a line, "<tick> <command> [argument]", applied just before the tick
// with that number (ticks count from 1); '#' starts a comment. Replay files use the same lines.

// A script is read whole only up to this size.
inline constexpr int64_t najvacsiSkript = 16 << 20;

struct ChybaSkriptu {
  int riadok = 0;
  std::string sprava;  // what is wrong, in English: nauvik-sim, the server, the logs
  Sprava preHraca;     // the same, for a front end to say in its player's language
};

// The fault on that line, its English filled in.
ChybaSkriptu chybaNaRiadku(int riadok, Sprava sprava);

// Reads a whole script. On the first bad line returns false and fills chyba.
bool citajSkript(std::istream& vstup, std::vector<Prikaz>& prikazy, ChybaSkriptu& chyba);

// The words of one line without its comment.
std::vector<std::string> slovaRiadku(std::string riadok);
// Reads one command line already split into words; poslednyTik is the tick of the line before.
bool citajRiadokPrikazu(const std::vector<std::string>& slova, int64_t poslednyTik, Prikaz& prikaz,
                        Sprava& chyba);
bool citajCislo(const std::string& text, int64_t& cislo);
// "up,down,..." or "none", as a script writes the keys held.
std::string menaKlaves(uint32_t klavesy);
// A command as a script line writes it after its tick: "nova", "keys up,fire", "level 3" ...
std::string textPrikazu(const Prikaz& prikaz);
