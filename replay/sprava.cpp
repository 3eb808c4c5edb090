/*
 * Builds a message's English text by putting its parameters into the template's numbered places.
 */
#include "replay/sprava.h"

std::string Sprava::poAnglicky() const {
  return vzor == nullptr ? std::string() : vyplnVzor(vzor->en, parametre);
}

std::string vyplnVzor(std::string_view vzor, const std::vector<std::string>& parametre) {
  std::string text;
  text.reserve(vzor.size());
  for (size_t i = 0; i < vzor.size(); ++i) {
    // A '%' at the end gives 0 and a character below '0' wraps to a huge number, so either is
    // copied as plain text.
    const size_t cislo = i + 1 < vzor.size() ? static_cast<size_t>(vzor[i + 1] - '0') : 0;
    if (vzor[i] == '%' && cislo >= 1 && cislo <= 9 && cislo <= parametre.size()) {
      text += parametre[cislo - 1];
      ++i;
    } else {
      text += vzor[i];
    }
  }
  return text;
}
