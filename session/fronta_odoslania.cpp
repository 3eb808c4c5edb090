/*
 * Turns one queued game into text and back, and moves it between its states as the server answers.
 * The writer and the reader share the table of state names, so what one writes the other
 * recognises. poOdoslani handles the answer to a send and poOtazke the answer to a later question;
 * both set the state, the counter of tries and the earliest moment of the next request. They
 * change only the entry passed in, so saving it and doing the sending are the caller's work.
 */
#include "session/fronta_odoslania.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "replay/ukazka.h"

namespace {

using Stav = PolozkaOdoslania::Stav;

constexpr std::string_view hlavicka = "nauvik-odoslat";
// These words go into the queue file and are matched exactly when it is read, so renaming one
// makes files already written with it unreadable.
constexpr std::array<std::pair<Stav, std::string_view>, 5> stavy = {
    {{Stav::caka, "caka"},
     {Stav::odosiela, "odosiela"},
     {Stav::overuje, "overuje"},
     {Stav::overene, "overene"},
     {Stav::odmietnute, "odmietnute"}}};

constexpr int64_t sekunda = 1000;

// Accepts only a decimal number that fills the whole text and lies between od and po, both
// included. "12x" fails because parsing stops before the end, and a number too big for T fails
// through ec. On failure hodnota keeps its old value.
template <typename T>
bool cislo(std::string_view text, T od, T po, T& hodnota) {
  T n{};
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty() || n < od || n > po)
    return false;
  hodnota = n;
  return true;
}

// One line of a text the server or the player gave: line breaks and other control characters
// would break the file's lines.
std::string jedenRiadok(std::string_view text) {
  std::string r(text);
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative, compare below
  // 0x20 and turn into spaces.
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return r;
}

}  // namespace

bool idServera(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string_view menoStavu(Stav stav) {
  for (const auto& [s, meno] : stavy)
    if (s == stav) return meno;
  return "caka";
}

std::string zapisPolozku(const PolozkaOdoslania& p) {
  std::string t = std::string(hlavicka) + " " + std::to_string(PolozkaOdoslania::verzia) + "\n";
  const auto riadok = [&t](std::string_view kluc, const std::string& hodnota) {
    t.append(kluc).append(" ").append(jedenRiadok(hodnota)).append("\n");
  };
  riadok("meno", p.meno);
  riadok("stav", std::string(menoStavu(p.stav)));
  riadok("skore", std::to_string(p.skore));
  riadok("level", std::to_string(p.level));
  riadok("obtiaznost", std::to_string(p.obtiaznost));
  riadok("datum", p.datum);
  if (!p.id.empty()) riadok("id", p.id);
  if (!p.dovod.empty()) riadok("dovod", p.dovod);
  riadok("poradie", std::to_string(p.poradie));
  riadok("pokusy", std::to_string(p.pokusy));
  riadok("dalsi", std::to_string(p.dalsi));
  riadok("ohlasene", p.ohlasene ? "1" : "0");
  // The replay must come last, since it is copied as it stands, line breaks included, and the
  // reader takes everything after this line as the replay.
  t += "zaznam\n";
  t += p.zaznam;
  return t;
}

// Stops at the first fault and returns its line number and reason, with polozka left empty; the
// entry is handed over only after the last check. Fields whose keys are absent keep their
// defaults, and of a repeated key the last line counts.
CitaniePolozky citajPolozku(std::string_view text) {
  CitaniePolozky c;
  PolozkaOdoslania p;
  int cisloRiadku = 0;
  // cisloRiadku is captured by reference, so the fault carries the number of the line being read
  // at that moment.
  const auto zle = [&c, &cisloRiadku](const std::string& preco) {
    c.riadok = cisloRiadku;
    c.chyba = preco;
    return c;
  };
  bool meno = false, stav = false;
  while (true) {
    ++cisloRiadku;
    const size_t koniec = text.find('\n');
    if (koniec == std::string_view::npos) return zle("the file ends before its replay");
    const std::string_view riadok = text.substr(0, koniec);
    text.remove_prefix(koniec + 1);
    if (cisloRiadku == 1) {
      // The space belongs to the comparison. It also guarantees that the line is long enough for
      // the substr below, which would throw if it started past the end.
      if (riadok.substr(0, hlavicka.size() + 1) != std::string(hlavicka) + " ")
        return zle("not a queued game (\"" + ukazka(riadok) + "\")");
      int32_t verzia = 0;
      if (!cislo<int32_t>(riadok.substr(hlavicka.size() + 1), 1, PolozkaOdoslania::verzia, verzia))
        return zle("version \"" + ukazka(riadok.substr(hlavicka.size() + 1)) +
                   "\" is not one this game reads");
      continue;
    }
    if (riadok == "zaznam") break;
    const size_t medzera = riadok.find(' ');
    const std::string_view kluc = riadok.substr(0, medzera);
    // A line without a space is a key with an empty value. That passes for datum and dovod but is
    // refused for the numbers, meno, stav and id.
    const std::string_view hodnota =
        medzera == std::string_view::npos ? std::string_view() : riadok.substr(medzera + 1);
    if (std::any_of(hodnota.begin(), hodnota.end(),
                    [](char z) { return static_cast<unsigned char>(z) < 0x20 || z == 0x7f; }))
      return zle(std::string(kluc) + " holds a control character");
    bool dobre = true;
    if (kluc == "meno") {
      dobre = !hodnota.empty();
      p.meno = hodnota;
      meno = true;
    } else if (kluc == "stav") {
      const auto s = std::find_if(stavy.begin(), stavy.end(),
                                  [hodnota](const auto& st) { return st.second == hodnota; });
      dobre = s != stavy.end();
      if (dobre) p.stav = s->first;
      stav = true;
    } else if (kluc == "skore") {
      dobre = cislo<int32_t>(hodnota, 0, INT32_MAX, p.skore);
    } else if (kluc == "level") {
      dobre = cislo<int32_t>(hodnota, 0, INT32_MAX, p.level);
    } else if (kluc == "obtiaznost") {
      dobre = cislo<int32_t>(hodnota, 1, 3, p.obtiaznost);
    } else if (kluc == "datum") {
      p.datum = hodnota;
    } else if (kluc == "id") {
      dobre = idServera(hodnota);
      p.id = hodnota;
    } else if (kluc == "dovod") {
      p.dovod = hodnota;
    } else if (kluc == "poradie") {
      dobre = cislo<int32_t>(hodnota, 0, INT32_MAX, p.poradie);
    } else if (kluc == "pokusy") {
      dobre = cislo<int32_t>(hodnota, 0, INT32_MAX, p.pokusy);
    } else if (kluc == "dalsi") {
      dobre = cislo<int64_t>(hodnota, 0, INT64_MAX, p.dalsi);
    } else if (kluc == "ohlasene") {
      dobre = hodnota == "0" || hodnota == "1";
      p.ohlasene = hodnota == "1";
    }
    // A key this version does not know is left for a newer game's sake.
    if (!dobre) return zle(std::string(kluc) + " \"" + ukazka(hodnota) + "\" is wrong");
  }
  // Without a name or a state the entry is useless, so these two have no silent default. When both
  // are absent, meno is the one reported.
  if (!meno || !stav) return zle(std::string(meno ? "stav" : "meno") + " is missing");
  // Questions are asked by id, so an entry already with the server could not be followed up
  // without one.
  const bool odoslana = p.stav == Stav::overuje || p.stav == Stav::overene;
  if (odoslana && p.id.empty()) return zle("a game the server has needs its id");
  if (text.empty()) return zle("the replay is empty");
  p.zaznam = text;
  c.polozka = std::move(p);
  return c;
}

// The first failure waits 30 s, the second 60 s, the seventh 1920 s; the eighth would reach 3840 s
// and is cut to 3600 s. The loop stops once the limit is passed, so a huge count cannot overflow
// the pause.
int64_t pauzaPoChybach(int32_t pokusy) {
  int64_t pauza = 30 * sekunda;
  for (int32_t i = 1; i < pokusy && pauza < 3600 * sekunda; ++i) pauza *= 2;
  return std::min<int64_t>(pauza, 3600 * sekunda);
}

// Counts from zero, unlike pauzaPoChybach: 0 gives 1 s, 1 gives 2 s, and 6 would give 64 s but is
// cut to 60 s.
int64_t pauzaOverovania(int32_t otazok) {
  int64_t pauza = sekunda;
  for (int32_t i = 0; i < otazok && pauza < 60 * sekunda; ++i) pauza *= 2;
  return std::min<int64_t>(pauza, 60 * sekunda);
}

// A send that was interrupted counts as waiting too, otherwise the game would stay in odosiela for
// good.
bool cakaNaSiet(const PolozkaOdoslania& p) {
  return p.stav == Stav::caka || p.stav == Stav::odosiela || p.stav == Stav::overuje;
}

namespace {

// A verdict the server gave: proved with its rank, refused with its reason, still pending.
bool prevezmiVerdikt(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz) {
  if (o.stav == "proved") {
    p.stav = Stav::overene;
    p.poradie = o.poradie;
    if (o.skore >= 0) p.skore = o.skore;
  } else if (o.stav == "refused") {
    p.stav = Stav::odmietnute;
    p.dovod = jedenRiadok(o.dovod.empty() ? "refused" : o.dovod);
  } else if (o.stav == "pending") {
    // Failed sends must not lengthen the first questions, so the count restarts on entering
    // overuje. The increment below comes after the pause is computed: the first waits 1 s, the
    // next 2 s.
    if (p.stav != Stav::overuje) p.pokusy = 0;
    p.stav = Stav::overuje;
    p.dalsi = teraz + pauzaOverovania(p.pokusy++);
    return true;
  } else {
    return false;
  }
  p.pokusy = 0;
  p.dalsi = 0;
  return true;
}

void znovuNeskor(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz) {
  ++p.pokusy;
  int64_t pauza = pauzaPoChybach(p.pokusy);
  // Retry-After can only lengthen the pause: after a first failure 120 s replaces our 30 s, while
  // 5 s leaves it at 30 s.
  if (o.kod == 429 && o.znovuZa >= 0) pauza = std::max(pauza, o.znovuZa * sekunda);
  p.dalsi = teraz + pauza;
}

// A request the server refuses as it stands: sending it again gives the same answer.
bool odmietnutaZiadost(int kod) {
  return kod == 400 || kod == 411 || kod == 413 || kod == 415 || kod == 422;
}

}  // namespace

void poOdoslani(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz) {
  // A success code alone is not enough. Without a well-formed id the game could not be asked
  // about, so such an answer ends below as a failed try and the game is sent again.
  if ((o.kod == 200 || o.kod == 202) && idServera(o.id)) {
    p.id = o.id;
    p.pokusy = 0;
    if (prevezmiVerdikt(p, o, teraz)) {
      // Sent again after it was proved: the answer has no rank, the question about it has.
      if (p.stav == Stav::overene && o.poradie == 0) {
        p.stav = Stav::overuje;
        p.dalsi = teraz;
      }
      return;
    }
    // The server accepted the game but named no known state, so it is treated as pending and asked
    // about after 1 s.
    p.stav = Stav::overuje;
    p.dalsi = teraz + pauzaOverovania(p.pokusy++);
    return;
  }
  if (odmietnutaZiadost(o.kod)) {
    p.stav = Stav::odmietnute;
    p.dovod =
        jedenRiadok(o.chyba.empty() ? "refused (HTTP " + std::to_string(o.kod) + ")" : o.chyba);
    p.pokusy = 0;
    p.dalsi = 0;
    return;
  }
  // Back to caka from odosiela, so that the next try is a send and not a question.
  p.stav = Stav::caka;
  znovuNeskor(p, o, teraz);
}

void poOtazke(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz) {
  // A 200 with an unknown state falls through and counts as a failed question, leaving the state
  // as it was.
  if (o.kod == 200 && prevezmiVerdikt(p, o, teraz)) return;
  if (o.kod == 404) {
    // The server forgot it (another server at this address, a new database): sent again.
    p.stav = Stav::caka;
    // The old id means nothing to a server that does not know it; the next accepted send brings a
    // new one.
    p.id.clear();
    p.pokusy = 0;
    p.dalsi = teraz;
    return;
  }
  // Still in the server's hands as far as anyone knows: asked again later.
  znovuNeskor(p, o, teraz);
}
