#include "server/hlasenia.h"

#include <unistd.h>

#include <mutex>

std::string jedenRiadok(std::string_view text) {
  std::string riadok;
  riadok.reserve(text.size());
  bool medzera = false;  // blanks waiting: written as one space before the next character
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == '\t' || c == ' ' || c == '\v' || c == '\f') {
      medzera = true;
      continue;
    }
    if (medzera && !riadok.empty()) riadok.push_back(' ');
    medzera = false;
    // Any other control character would still break the line in a terminal or a parser.
    riadok.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  }
  return riadok;
}

void hlasRiadok(std::string_view riadok) {
  static std::mutex zamok;
  std::string text(riadok);
  text.push_back('\n');
  std::lock_guard z(zamok);
  for (size_t zapisane = 0; zapisane < text.size();) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + zapisane, text.size() - zapisane);
    if (n <= 0) return;
    zapisane += static_cast<size_t>(n);
  }
}

void hlas(std::string_view text) {
  hlasRiadok("nauvik-server: " + jedenRiadok(text));
}
