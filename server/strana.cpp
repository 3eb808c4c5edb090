#include "server/strana.h"

#include <ctime>

std::string htmlText(std::string_view text) {
  std::string vysledok;
  vysledok.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': vysledok += "&amp;"; break;
      case '<': vysledok += "&lt;"; break;
      case '>': vysledok += "&gt;"; break;
      case '"': vysledok += "&quot;"; break;
      case '\'': vysledok += "&#39;"; break;
      default: vysledok += c;
    }
  }
  return vysledok;
}

std::string percentom(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string vysledok;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~' || c == '/' || c == ':') {
      vysledok += static_cast<char>(c);
    } else {
      vysledok += '%';
      vysledok += hex[c >> 4];
      vysledok += hex[c & 15];
    }
  }
  return vysledok;
}

std::string datum(int64_t ms) {
  const std::time_t sekundy = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  gmtime_r(&sekundy, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
  return text;
}

std::string stranaTabulky(const std::array<std::vector<Tpolozka>, 3>& tabulky,
                          const std::string& hra, const std::string& verejnaAdresa) {
  static constexpr const char* obtiaznosti[] = {"lahka", "normalna", "tazka"};
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"sk\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Nauvik: svetove skore</title>\n<style>\n"
      "body { font-family: sans-serif; margin: 1em auto; max-width: 64em; padding: 0 1em; }\n"
      "main { display: flex; flex-wrap: wrap; gap: 2em; }\n"
      "section { flex: 1 1 18em; }\n"
      "table { border-collapse: collapse; width: 100%; }\n"
      "td, th { padding: 0.15em 0.4em; text-align: right; }\n"
      "td.meno, th.meno { text-align: left; overflow-wrap: anywhere; }\n"
      "tr:nth-child(even) { background: #eef4f8; }\n"
      "</style>\n</head>\n<body>\n<h1>Nauvik: svetove skore</h1>\n"
      "<p>Kazde skore tu je overene: server jeho hru prehral. Kliknutim na meno sa hra "
      "prehra v prehliadaci.</p>\n<main>\n";
  for (size_t o = 0; o < tabulky.size(); ++o) {
    s += "<section>\n<h2>" + std::string(obtiaznosti[o]) + "</h2>\n";
    if (tabulky[o].empty()) {
      s += "<p>Zatial ziadne skore.</p>\n</section>\n";
      continue;
    }
    s += "<table>\n<tr><th>#</th><th class=\"meno\">meno</th><th>skore</th><th>level</th>"
         "<th>datum</th></tr>\n";
    for (const Tpolozka& p : tabulky[o]) {
      std::string meno = htmlText(p.meno);
      if (!hra.empty()) {
        const std::string odkaz = hra + (hra.find('?') == std::string::npos ? "?" : "&") +
                                  "replay=" + percentom(verejnaAdresa + "/api/v1/replays/" + p.id);
        meno = "<a href=\"" + htmlText(odkaz) + "\">" + meno + "</a>";
      }
      s += "<tr><td>" + std::to_string(p.miesto) + "</td><td class=\"meno\">" + meno +
           "</td><td>" + std::to_string(p.skore) + "</td><td>" + std::to_string(p.level) +
           "</td><td>" + datum(p.podane).substr(0, 10) + "</td></tr>\n";
    }
    s += "</table>\n</section>\n";
  }
  s += "</main>\n</body>\n</html>\n";
  return s;
}
