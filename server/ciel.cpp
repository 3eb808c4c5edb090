#include "server/ciel.h"

namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool riadiaci(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

// %XX decoded; a '%' not followed by two hex digits stays as it is.
bool dekoduj(std::string_view text, bool plusJeMedzera, std::string& vysledok) {
  vysledok.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      c = static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else if (c == '+' && plusJeMedzera) {
      c = ' ';
    }
    if (riadiaci(static_cast<unsigned char>(c))) return false;
    vysledok.push_back(c);
  }
  return true;
}

}  // namespace

bool citajCiel(std::string_view text, Tciel& ciel, std::string& chyba) {
  for (const char c : text) {
    if (riadiaci(static_cast<unsigned char>(c)) || c == ' ') {
      chyba = "a control character or a space in the address";
      return false;
    }
  }
  // The absolute form names the host too; the Host header says the same.
  for (const std::string_view schema : {"http://", "https://"}) {
    if (text.size() > schema.size() && text.substr(0, schema.size()) == schema) {
      const size_t lomka = text.find_first_of("/?", schema.size());
      text = lomka == std::string_view::npos ? std::string_view("/") : text.substr(lomka);
      if (text.front() == '?') {
        chyba = "the address has no path";
        return false;
      }
      break;
    }
  }
  if (text.empty() || text.front() != '/') {
    chyba = "the address must begin with /";
    return false;
  }
  const size_t otaznik = text.find('?');
  const std::string_view cesta = text.substr(0, otaznik);
  if (!dekoduj(cesta, false, ciel.cesta)) {
    chyba = "a control character in the address";
    return false;
  }
  ciel.parametre.clear();
  if (otaznik == std::string_view::npos) return true;
  std::string_view dotaz = text.substr(otaznik + 1);
  // A fragment is never sent, but one that is must not become part of a value.
  dotaz = dotaz.substr(0, dotaz.find('#'));
  while (!dotaz.empty()) {
    const size_t amp = dotaz.find('&');
    const std::string_view dvojica = dotaz.substr(0, amp);
    dotaz = amp == std::string_view::npos ? std::string_view() : dotaz.substr(amp + 1);
    if (dvojica.empty()) continue;
    const size_t rovna = dvojica.find('=');
    std::string kluc, hodnota;
    if (!dekoduj(dvojica.substr(0, rovna), true, kluc) ||
        (rovna != std::string_view::npos && !dekoduj(dvojica.substr(rovna + 1), true, hodnota))) {
      chyba = "a control character in the address";
      return false;
    }
    ciel.parametre.emplace(std::move(kluc), std::move(hodnota));
  }
  return true;
}
