#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/fronta_odoslania.h"
#include "session/relacia.h"
#include "session/tabulka_skore.h"

// What a game over asks the player and what the answer gives, for every front end alike. The
// question comes when the session's otazkaNaMeno says (tikyDoOtazkyNaMeno ticks after the game
// over, counted by the session's own ticks, so a paused game never asks); the front end shows
// its dialog and hands the answer back; the table entry, the world scores' choice and the queued
// game come from here.

// The world scores as the game over finds them.
struct SvetPriKonci {
  bool zapnute = false;    // games are sent
  bool ponuknute = false;  // the name dialog has offered it once already
  std::string adresa;      // the server's; empty when none is known, and then none is offered
};

// The name dialog's content.
struct OtazkaNaMeno {
  int32_t skore = 0;
  int32_t level = 0;
  int32_t obtiaznost = 2;
  std::string meno;          // in the field at first: the last name used, or empty
  bool ponukaSveta = false;  // the offer to send this game and the next ones to the server
};

// The question for a finished game, or nothing when it does not enter the table.
std::optional<OtazkaNaMeno> otazkaPoHre(const Trelacia::KoniecHry& koniec,
                                        const TtabulkaSkore& tabulka, const SvetPriKonci& svet);

// The name of the newest named entry of the table, or empty.
std::string poslednePouziteMeno(const TtabulkaSkore& tabulka);

// What the player did with the dialog.
struct OdpovedNaMeno {
  bool potvrdene = false;      // OK; Cancel (or Esc) leaves the entry unnamed
  std::string meno;            // as typed
  bool ponukaPrijata = false;  // the offer was ticked
};

struct PoMene {
  ZapisSkore zapis;         // the table's entry; its replay file is the front end's to fill in
  bool ponuknute = false;   // the offer was made now: remember it, it is made once
  bool zapnutSvet = false;  // the offer was taken: world scores go on
  std::optional<PolozkaOdoslania> doFronty;  // the game to queue for the world's table
};
// datum: the moment of the answer, ISO 8601 local time to the second.
PoMene poMene(const Trelacia::KoniecHry& koniec, const OtazkaNaMeno& otazka,
              const OdpovedNaMeno& odpoved, const SvetPriKonci& svet, const std::string& datum);
