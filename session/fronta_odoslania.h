#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One game on its way to the world's score table: written to the queue as the player confirms
// the name, before anything is sent, and kept after it is sent with the server's id and
// verdict, so that the player's own games can be shown with their state.
//
// As a file, plain text: the format's name and version, one "key value" line each, and the
// replay's text after a line "zaznam" to the end:
//   nauvik-odoslat 1
//   meno <name>
//   stav caka|odosiela|overuje|overene|odmietnute
//   skore <score>, level <level>, obtiaznost <1..3>, datum <ISO 8601>
//   id <server id>, dovod <reason>, poradie <rank>, pokusy <n>, dalsi <ms since 1970>,
//   ohlasene 0|1                                              (each on a line of its own)
//   zaznam
//   <the replay, as the game wrote it>
struct PolozkaOdoslania {
  enum class Stav {
    caka,        // not sent yet, or to be sent again
    odosiela,    // a send began; read back after a crash it is sent again (the same id)
    overuje,     // the server has it and is playing it
    overene,     // in the world's table
    odmietnute,  // refused, with the reason; never sent again
  };
  static constexpr int verzia = 1;
  // A queue file is read whole only up to this size: the server takes 256 KiB of replay.
  static constexpr int64_t najvacsiSubor = 1 << 20;

  std::string meno;
  Stav stav = Stav::caka;
  int32_t skore = 0;
  int32_t level = 0;
  int32_t obtiaznost = 2;
  std::string datum;
  std::string id;         // the server's, once it answered
  std::string dovod;      // why it was refused
  int32_t poradie = 0;    // the rank among the proved of its difficulty, 0 unknown
  int32_t pokusy = 0;     // sends or questions in a row that got no useful answer
  int64_t dalsi = 0;      // not before this moment (ms since 1970)
  bool ohlasene = false;  // the refusal was shown to the player
  std::string zaznam;     // the replay's text

  bool operator==(const PolozkaOdoslania&) const = default;
};

std::string_view menoStavu(PolozkaOdoslania::Stav stav);
// The server's id of a game: 32 lowercase hex digits.
bool idServera(std::string_view id);

std::string zapisPolozku(const PolozkaOdoslania& p);

struct CitaniePolozky {
  std::optional<PolozkaOdoslania> polozka;  // nothing when the file is damaged
  int riadok = 0;                           // the first bad line
  std::string chyba;
};
CitaniePolozky citajPolozku(std::string_view text);

// What the server answered, as plain values. kod 0: no answer at all (no connection, a timeout).
struct OdpovedServera {
  int kod = 0;
  std::string stav;  // "pending", "proved", "refused"
  std::string id;
  std::string dovod;  // the reason of a refusal
  std::string chyba;  // {"error"} of a refused request, or the network's words
  int32_t poradie = 0;
  int32_t skore = -1;    // as the server has it, when it says
  int64_t znovuZa = -1;  // Retry-After, seconds
};

// The pause before the next try after n failures in a row: 30 s doubling, at most an hour.
int64_t pauzaPoChybach(int32_t pokusy);
// The pause before asking again about a game the server is playing: 1 s doubling, at most a
// minute (a proof takes a fraction of a second on an idle server).
int64_t pauzaOverovania(int32_t otazok);

// Whether the entry waits for the network now: a send or a question at dalsi.
bool cakaNaSiet(const PolozkaOdoslania& p);

// The state after the answer to a submission (POST) and to a question (GET of the id);
// teraz in ms since 1970. A refusal of the request itself (400, 413, 415 ...) is final; no
// answer, 429 and 5xx are tried again after a growing pause.
void poOdoslani(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz);
void poOtazke(PolozkaOdoslania& p, const OdpovedServera& o, int64_t teraz);
