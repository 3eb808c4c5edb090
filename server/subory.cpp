#include "server/subory.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "server/poziadavka.h"

std::string_view typSuboru(std::string_view meno) {
  static constexpr std::pair<std::string_view, std::string_view> typy[] = {
      {"css", "text/css"},
      {"csv", "text/csv"},
      {"htm", "text/html"},
      {"html", "text/html"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"txt", "text/plain"},
      {"vtt", "text/vtt"},
      {"apng", "image/apng"},
      {"avif", "image/avif"},
      {"bmp", "image/bmp"},
      {"gif", "image/gif"},
      {"png", "image/png"},
      {"svg", "image/svg+xml"},
      {"webp", "image/webp"},
      {"ico", "image/x-icon"},
      {"tif", "image/tiff"},
      {"tiff", "image/tiff"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"mp4", "video/mp4"},
      {"mpeg", "video/mpeg"},
      {"webm", "video/webm"},
      {"mp3", "audio/mp3"},
      {"mpga", "audio/mpeg"},
      {"weba", "audio/webm"},
      {"wav", "audio/wave"},
      {"otf", "font/otf"},
      {"ttf", "font/ttf"},
      {"woff", "font/woff"},
      {"woff2", "font/woff2"},
      {"7z", "application/x-7z-compressed"},
      {"atom", "application/atom+xml"},
      {"pdf", "application/pdf"},
      {"json", "application/json"},
      {"rss", "application/rss+xml"},
      {"tar", "application/x-tar"},
      {"xht", "application/xhtml+xml"},
      {"xhtml", "application/xhtml+xml"},
      {"xslt", "application/xslt+xml"},
      {"xml", "application/xml"},
      {"gz", "application/gzip"},
      {"zip", "application/zip"},
      {"wasm", "application/wasm"},
  };
  const size_t bodka = meno.rfind('.');
  if (bodka == std::string_view::npos || meno.find('/', bodka) != std::string_view::npos)
    return "text/plain";
  const std::string_view pripona = meno.substr(bodka + 1);
  for (const auto& [p, typ] : typy) {
    if (p == pripona) return typ;
  }
  return "text/plain";
}

TpriecinokSuborov::TpriecinokSuborov(std::string koren) : koren_(std::move(koren)) {}

bool TpriecinokSuborov::existuje() const {
  std::error_code chyba;
  return std::filesystem::is_directory(koren_, chyba);
}

bool TpriecinokSuborov::odpovedz(std::string_view podcesta, Todpoved& odpoved) const {
  if (podcesta.empty() || podcesta.front() != '/') return false;
  for (size_t od = 1; od <= podcesta.size();) {
    const size_t lomka = std::min(podcesta.find('/', od), podcesta.size());
    if (podcesta.substr(od, lomka - od) == "..") return false;
    od = lomka + 1;
  }
  std::string cesta = koren_ + std::string(podcesta);
  if (cesta.back() == '/') cesta += "index.html";
  std::error_code chyba;
  if (!std::filesystem::is_regular_file(cesta, chyba)) return false;
  std::ifstream subor(cesta, std::ios::binary);
  if (!subor) return false;
  odpoved.obsah(std::string(std::istreambuf_iterator<char>(subor), {}), typSuboru(cesta));
  return !subor.bad();
}
