#include "server/podanie.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "replay/zaznam.h"
#include "server/dokaz.h"

namespace {

// The code points a name may not hold: C0 and C1 controls, DEL, line and paragraph separators,
// the marks and overrides that turn text around (they would reorder the table around them),
// zero-width ones and non-characters.
bool zakazanyZnak(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c == 0xfeff ||
         (c >= 0xfff9 && c <= 0xfffb) || (c & 0xfffe) == 0xfffe || (c >= 0xfdd0 && c <= 0xfdef);
}

// The next code point of well-formed UTF-8 at text[i], advancing i; false on any ill-formed
// sequence (overlong forms, surrogates, beyond U+10FFFF, cut short).
bool dalsiZnak(std::string_view text, size_t& i, char32_t& znak) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char prvy = b(i);
  size_t dlzka = 0;
  char32_t najmenej = 0;
  if (prvy < 0x80) {
    znak = prvy;
    ++i;
    return true;
  } else if ((prvy & 0xe0) == 0xc0) {
    dlzka = 2, znak = prvy & 0x1f, najmenej = 0x80;
  } else if ((prvy & 0xf0) == 0xe0) {
    dlzka = 3, znak = prvy & 0x0f, najmenej = 0x800;
  } else if ((prvy & 0xf8) == 0xf0) {
    dlzka = 4, znak = prvy & 0x07, najmenej = 0x10000;
  } else {
    return false;
  }
  if (i + dlzka > text.size()) return false;
  for (size_t k = 1; k < dlzka; ++k) {
    if ((b(i + k) & 0xc0) != 0x80) return false;
    znak = (znak << 6) | (b(i + k) & 0x3f);
  }
  if (znak < najmenej || znak > 0x10ffff || (znak >= 0xd800 && znak <= 0xdfff)) return false;
  i += dlzka;
  return true;
}

}  // namespace

bool platneMeno(std::string_view meno, std::string& chyba) {
  size_t znakov = 0;
  bool ibaMedzery = true;
  for (size_t i = 0; i < meno.size();) {
    char32_t znak = 0;
    if (!dalsiZnak(meno, i, znak)) {
      chyba = "'name' is not well-formed UTF-8 (at byte " + std::to_string(i) + ")";
      return false;
    }
    if (zakazanyZnak(znak)) {
      chyba = "'name' holds a control or invisible character (character " +
              std::to_string(znakov + 1) + ")";
      return false;
    }
    ibaMedzery = ibaMedzery && (znak == ' ' || znak == 0xa0 || znak == 0x3000);
    ++znakov;
  }
  if (znakov == 0 || ibaMedzery) {
    chyba = "'name' is empty";
    return false;
  }
  if (znakov > najdlhsieMeno) {
    chyba = "'name' has " + std::to_string(znakov) + " characters, at most " +
            std::to_string(najdlhsieMeno) + " are allowed";
    return false;
  }
  return true;
}

std::string hashZaznamu(std::string_view text) {
  unsigned char hash[EVP_MAX_MD_SIZE];
  unsigned int dlzka = 0;
  EVP_Digest(text.data(), text.size(), hash, &dlzka, EVP_sha256(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  for (unsigned int i = 0; i < 16; ++i) {
    id += hex[hash[i] >> 4];
    id += hex[hash[i] & 15];
  }
  return id;
}

bool platneId(std::string_view id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool citajPodanie(std::string_view telo, Tpodanie& podanie, std::string& chyba) {
  podanie = Tpodanie{};
  if (telo.size() > najdlhsiePodanie) {
    chyba = "the body is longer than " + std::to_string(najdlhsiePodanie) + " bytes";
    return false;
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(telo);
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number too large for any type. The parser's words without its code
    // and without the token it last read, which can be long and is the client's own text.
    std::string_view co = e.what();
    if (const size_t od = co.find("] "); od != std::string_view::npos) co.remove_prefix(od + 2);
    co = co.substr(0, co.find("; last read"));
    chyba = "the body is not JSON: " + std::string(co.substr(0, 200));
    return false;
  }
  if (!json.is_object()) {
    chyba = "the body must be a JSON object with 'name' and 'replay'";
    return false;
  }
  for (const char* kluc : {"name", "replay"}) {
    const auto it = json.find(kluc);
    if (it == json.end()) {
      chyba = std::string("'") + kluc + "' is missing";
      return false;
    }
    if (!it->is_string()) {
      chyba = std::string("'") + kluc + "' must be a string, not " + it->type_name();
      return false;
    }
  }
  podanie.meno = json["name"].get<std::string>();
  if (!platneMeno(podanie.meno, chyba)) return false;
  std::string text = json["replay"].get<std::string>();
  if (text.empty()) {
    chyba = "'replay' is empty";
    return false;
  }
  // No text file holds one, and a database's text cannot.
  if (text.find('\0') != std::string::npos) {
    chyba = "'replay' is not text: it holds a NUL character";
    return false;
  }

  // A replay that reads is kept as the game writes it, so the same game sent with other line
  // ends, comments or blank lines is still one entry; anything else is kept as sent, for the
  // proof to refuse with its reason.
  std::istringstream vstup(text);
  Tzaznam zaznam;
  ChybaSkriptu chybaZaznamu;
  if (citajZaznam(vstup, zaznam, chybaZaznamu)) {
    podanie.zaznam = zapisZaznam(zaznam);
    podanie.skore = zaznam.koniec.skore;
    podanie.level = zaznam.koniec.level;
    podanie.tiky = zaznam.koniec.tik;
    podanie.obtiaznost = obtiaznostHry(zaznam);
  } else {
    podanie.zaznam = std::move(text);
  }
  podanie.id = hashZaznamu(podanie.zaznam);
  return true;
}
