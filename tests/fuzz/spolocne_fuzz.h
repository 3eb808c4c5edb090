#pragma once

// What the text readers' fuzz targets share: how a finding is reported, and what a clear
// message is.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void nalez(const char* co, const std::string& podrobnosti) {
  std::fprintf(stderr, "nauvik fuzz: %s: %s\n", co, podrobnosti.c_str());
  std::abort();
}

// Lines of a text as std::getline counts them: a last line without its line break counts too.
inline int pocetRiadkov(std::string_view text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

// A message a player can read on one line in a terminal, a dialog or the page: not empty, not
// a page long, without control characters but the tab (a NUL cuts it short wherever it passes
// as a C string, an escape sequence rewrites a terminal).
inline void overSpravu(std::string_view sprava, const char* odkial) {
  if (sprava.empty()) nalez("an empty message", odkial);
  if (sprava.size() > 400) nalez("a message longer than 400 bytes", std::string(sprava));
  for (unsigned char c : sprava) {
    if ((c < 0x20 && c != '\t') || c == 0x7f) {
      std::string ukazka;
      for (unsigned char d : sprava) {
        char kod[8];
        std::snprintf(kod, sizeof kod, d < 0x20 || d == 0x7f ? "\\x%02x" : "%c", d);
        ukazka += kod;
      }
      nalez("a control character in a message", ukazka);
    }
  }
}

// With NAUVIK_FUZZ_UKAZ set, each input's outcome is printed: for looking at seeds and findings.
inline bool ukazuj() {
  static const bool ano = std::getenv("NAUVIK_FUZZ_UKAZ") != nullptr;
  return ano;
}

}  // namespace fuzz
