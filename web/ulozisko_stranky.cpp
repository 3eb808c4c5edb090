#include "web/ulozisko_stranky.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace {

// A string handed back is the module's to free. (The C preprocessor reads these bodies: ===
// would come out as == =.)
// clang-format off
EM_JS(char*, kluceJs, (const char* predpona), {
  const p = UTF8ToString(predpona);
  const kluce = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k.startsWith(p)) kluce.push(k + "\n");
    }
  } catch (e) { /* nothing kept */ }
  return allocateUTF8(kluce.join(""));
});

EM_JS(char*, citajJs, (const char* kluc), {
  let text = null;
  try { text = localStorage.getItem(UTF8ToString(kluc)); } catch (e) { /* nothing kept */ }
  return text == null ? 0 : allocateUTF8(text);
});

// Null when written, else the browser's words; *plne is 1 when the storage had no room.
EM_JS(char*, zapisJs, (const char* kluc, const char* text, int* plne), {
  try {
    localStorage.setItem(UTF8ToString(kluc), UTF8ToString(text));
    return 0;
  } catch (e) {
    HEAP32[plne >> 2] = e.name == "QuotaExceededError" ? 1 : 0;
    return allocateUTF8(e.message || String(e));
  }
});

EM_JS(void, zmazJs, (const char* kluc), {
  try { localStorage.removeItem(UTF8ToString(kluc)); } catch (e) { /* it stays */ }
});

// No round trip of the text through the module, which would cut it at a NUL or change a lone
// surrogate. A full storage has no room for a copy beside it: then the entry is removed first and
// written again under the new key, and put back when even that does not fit.
EM_JS(char*, presunJs, (const char* kluc, const char* bokom), {
  const k = UTF8ToString(kluc);
  const zaklad = UTF8ToString(bokom);
  try {
    const text = localStorage.getItem(k);
    if (text == null) return 0;
    let b = zaklad;
    for (let i = 2; localStorage.getItem(b) != null; ++i) b = zaklad + "." + i;
    try {
      localStorage.setItem(b, text);
    } catch (e) {
      localStorage.removeItem(k);
      try {
        localStorage.setItem(b, text);
      } catch (e) {
        localStorage.setItem(k, text);
        return 0;
      }
    }
    localStorage.removeItem(k);
    return allocateUTF8(b);
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, terazIsoJs, (), { return allocateUTF8(new Date().toISOString()); });

EM_JS(void, varujJs, (const char* text), { console.warn(UTF8ToString(text)); });
// clang-format on

std::string prevezmi(char* text) {
  std::string s = text != nullptr ? text : "";
  std::free(text);
  return s;
}

}  // namespace

namespace ulozisko {

std::vector<std::string> kluce(const std::string& predpona) {
  std::vector<std::string> k;
  const std::string vsetky = prevezmi(kluceJs(predpona.c_str()));
  for (size_t od = 0, po; (po = vsetky.find('\n', od)) != std::string::npos; od = po + 1)
    k.push_back(vsetky.substr(od, po - od));
  return k;
}

std::optional<std::string> citaj(const std::string& kluc) {
  char* t = citajJs(kluc.c_str());
  if (t == nullptr) return std::nullopt;
  return prevezmi(t);
}

std::string zapis(const std::string& kluc, const std::string& text, bool* plne) {
  int bezMiesta = 0;
  std::string chyba = prevezmi(zapisJs(kluc.c_str(), text.c_str(), &bezMiesta));
  if (plne != nullptr) *plne = bezMiesta != 0;
  return chyba;
}

void zmaz(const std::string& kluc) {
  zmazJs(kluc.c_str());
}

std::optional<std::string> presun(const std::string& kluc, const std::string& bokom) {
  char* kam = presunJs(kluc.c_str(), bokom.c_str());
  if (kam == nullptr) return std::nullopt;
  return prevezmi(kam);
}

std::string terazIso() {
  return prevezmi(terazIsoJs());
}

std::string odlozPoskodene(const std::string& kluc, const std::string& text) {
  const std::string bokom = kluc + ".poskodene." + terazIso();
  if (zapis(bokom, text).empty() && citaj(bokom) == text) zmaz(kluc);
  return bokom;
}

void varuj(const std::string& text) {
  varujJs(text.c_str());
}

}  // namespace ulozisko
