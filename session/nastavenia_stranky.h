#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/nastavenia_hodnoty.h"

// The page's settings as the browser's storage keeps them: two JSON entries, the game's
// {verzia: 1, obtiaznost, vidiZaPrekazky, ukazFPS, oznamy} and the sound's {zapnuty, hlasitost,
// okolie}, with the ranges and defaults of TnastaveniaHry. An entry is read whole or not at all:
// a damaged one leaves the defaults, and the reason says what is wrong.
inline constexpr const char* klucNastaveniStranky = "nauvik.nastavenia";
inline constexpr const char* klucZvukuStranky = "nauvik.zvuk";

// Reads an entry into the fields it holds; nothing on success, else why it cannot be read (the
// fields are then left as they were).
std::optional<std::string> citajNastaveniaStranky(std::string_view json, TnastaveniaHry& n);
std::optional<std::string> citajZvukStranky(std::string_view json, TnastaveniaHry& n);

std::string zapisNastaveniaStranky(const TnastaveniaHry& n);
std::string zapisZvukStranky(const TnastaveniaHry& n);

// The key a damaged entry is kept under, the moment (ISO 8601) in its name so none is ever
// overwritten: "nauvik.nastavenia.poskodene.2026-01-02T03:04:05.678Z".
std::string klucPoskodenej(std::string_view kluc, std::string_view cas);
