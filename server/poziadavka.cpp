/*
 * Finds and sets the header fields and query parameters of requests and answers. Headers stay in a
 * list searched from the front, names compared without case. A request may hold one name several
 * times, while the answer's setter overwrites the first match instead of adding a second.
 */
#include "server/poziadavka.h"

#include <strings.h>

namespace {

// Lengths first: a view need not end in a NUL, so strncasecmp may read only as far as both reach.
bool rovnake(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Tpoziadavka::hlavicka(std::string_view meno) const {
  for (const auto& [m, h] : hlavicky) {
    if (rovnake(m, meno)) return h;
  }
  return "";
}

bool Tpoziadavka::maHlavicku(std::string_view meno) const {
  for (const auto& h : hlavicky) {
    if (rovnake(h.first, meno)) return true;
  }
  return false;
}

std::string Tpoziadavka::vsetkyHlavicky(std::string_view meno) const {
  std::string text;
  for (const auto& [m, h] : hlavicky) {
    if (!rovnake(m, meno)) continue;
    // "a" and "b" give "a,b"; an empty first value leaves no leading comma.
    if (!text.empty()) text += ',';
    text += h;
  }
  return text;
}

std::string Tpoziadavka::parameter(const std::string& meno) const {
  const auto it = parametre.find(meno);
  return it == parametre.end() ? "" : it->second;
}

void Todpoved::obsah(std::string text, std::string_view typ) {
  telo = std::move(text);
  hlavicka("Content-Type", typ);
}

void Todpoved::hlavicka(std::string_view meno, std::string_view hodnota) {
  for (auto& [m, h] : hlavicky) {
    if (rovnake(m, meno)) {
      h = hodnota;
      return;
    }
  }
  hlavicky.emplace_back(meno, hodnota);
}

std::string Todpoved::hlavicka(std::string_view meno) const {
  for (const auto& [m, h] : hlavicky) {
    if (rovnake(m, meno)) return h;
  }
  return "";
}
