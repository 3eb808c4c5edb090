/*
 * Shortens a text and escapes its control characters for quoting.
 */
#include "replay/ukazka.h"

#include <cstdio>

std::string ukazka(std::string_view text, size_t najviac) {
  const bool dlhy = text.size() > najviac;
  if (dlhy) {
    // text[najviac] is the first byte dropped; stepping back over UTF-8 continuation bytes keeps a
    // character from being split.
    size_t n = najviac;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text = text.substr(0, n);
  }
  std::string vysledok;
  vysledok.reserve(text.size() + 3);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\t') || b == 0x7f) {
      // Four characters and the closing NUL.
      char kod[5];
      std::snprintf(kod, sizeof kod, "\\x%02x", b);
      vysledok += kod;
    } else {
      vysledok += c;
    }
  }
  if (dlhy) vysledok += "...";
  return vysledok;
}
