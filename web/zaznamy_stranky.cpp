// The page's replays, kept in the browser's localStorage one key a replay
// ("nauvik.zaznam.<name>"), named and kept by TzaznamyHier as the desktop's files are. A damaged
// replay, found in the list or about to give way, is set aside under
// "nauvik.zaznam.poskodeny.<name>" instead (numbered when that is taken), never deleted, and the
// console says so.

#include "web/zaznamy_stranky.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "replay/zaznam.h"

namespace {

// localStorage through its keys. A string handed back is the module's to free; a storage the
// browser refuses to open holds nothing and takes nothing. (The C preprocessor reads these
// bodies: === would come out as == =.)
// clang-format off
EM_JS(char*, kluceUloziska, (const char* predpona), {
  const p = UTF8ToString(predpona);
  const kluce = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (k.startsWith(p)) kluce.push(k.slice(p.length) + "\n");
    }
  } catch (e) { /* nothing kept */ }
  return allocateUTF8(kluce.join(""));
});

EM_JS(char*, citajZUloziska, (const char* kluc), {
  let text = null;
  try { text = localStorage.getItem(UTF8ToString(kluc)); } catch (e) { /* nothing kept */ }
  return text == null ? 0 : allocateUTF8(text);
});

// 0 written, 1 no room, 2 another fault; *chyba then holds the browser's words.
EM_JS(int, zapisDoUloziska, (const char* kluc, const char* text, char** chyba), {
  try {
    localStorage.setItem(UTF8ToString(kluc), UTF8ToString(text));
    return 0;
  } catch (e) {
    HEAPU32[chyba >> 2] = allocateUTF8(e.message);
    return e.name == "QuotaExceededError" ? 1 : 2;
  }
});

EM_JS(void, zmazZUloziska, (const char* kluc), {
  try { localStorage.removeItem(UTF8ToString(kluc)); } catch (e) { /* it stays */ }
});

// Moves the entry kluc to bokom (numbered .2, .3 ... when that is taken), its text as the browser
// holds it: no round trip through the module, which would cut it at a NUL or change a lone
// surrogate. A full storage has no room for a copy beside it: then the entry is removed first and
// written again under the new key, and put back when even that does not fit. Returns the key
// it is kept under, or null when it stays where it was.
EM_JS(char*, presunVUlozisku, (const char* kluc, const char* bokom), {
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

EM_JS(void, varuj, (const char* text), { console.warn(UTF8ToString(text)); });
// clang-format on

const std::string predpona = "nauvik.zaznam.";

std::string prevezmi(char* text) {
  std::string s = text != nullptr ? text : "";
  std::free(text);
  return s;
}

bool citatelny(const std::string& text, ChybaSkriptu& chyba) {
  std::istringstream vstup(text);
  Tzaznam z;
  return citajZaznam(vstup, z, chyba);
}

class TlocalStorage : public Tulozisko {
 public:
  std::vector<std::string> mena() const override {
    std::vector<std::string> mena;
    std::istringstream kluce(prevezmi(kluceUloziska(predpona.c_str())));
    for (std::string meno; std::getline(kluce, meno);) mena.push_back(meno);
    return mena;
  }

  bool existuje(const std::string& meno) const override { return text(meno).has_value(); }

  Zapis zapis(const std::string& meno, const std::string& text, std::string& chyba) override {
    char* slova = nullptr;
    const int v = zapisDoUloziska((predpona + meno).c_str(), text.c_str(), &slova);
    chyba = prevezmi(slova);
    return v == 0 ? Zapis::ok : v == 1 ? Zapis::plne : Zapis::chyba;
  }

  // A damaged replay is set aside rather than lost; with no room for that it stays.
  void uvolni(const std::string& meno) override {
    const std::optional<std::string> t = text(meno);
    ChybaSkriptu chyba;
    if (t && !citatelny(*t, chyba)) {
      odlozPoskodeny(meno, chyba);
      return;
    }
    zmazZUloziska((predpona + meno).c_str());
  }

  static std::optional<std::string> text(const std::string& meno) {
    char* t = citajZUloziska((predpona + meno).c_str());
    if (t == nullptr) return std::nullopt;
    return prevezmi(t);
  }

  static void odlozPoskodeny(const std::string& meno, const ChybaSkriptu& chyba) {
    const std::string kluc = predpona + meno;
    const std::string bokom =
        prevezmi(presunVUlozisku(kluc.c_str(), (predpona + "poskodeny." + meno).c_str()));
    varuj(("nauvik: the replay '" + kluc + "' is damaged at line " + std::to_string(chyba.riadok) +
           ": " + chyba.sprava +
           (bokom.empty() ? "; the storage has no room to set it aside, it stays where it is"
                          : "; it is kept as '" + bokom + "'"))
              .c_str());
  }
};

}  // namespace

TzaznamyHier& zaznamyStranky() {
  static TlocalStorage ulozisko;
  static TzaznamyHier zaznamy(ulozisko);
  return zaznamy;
}

std::optional<std::string> textZaznamuStranky(const std::string& meno) {
  return TlocalStorage::text(meno);
}

void odlozPoskodenyZaznam(const std::string& meno, const ChybaSkriptu& chyba) {
  TlocalStorage::odlozPoskodeny(meno, chyba);
}
