#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/oznamy.h"
#include "replay/citac_prikazov.h"
#include "replay/nahravac.h"
#include "replay/vstup_tiku.h"
#include "replay/zaznam.h"
#include "scene/scena.h"
#include "session/ulozisko_zaznamov.h"

// One game session as every front end runs it: the scene and its ticks, the recording of every
// game, the replay being watched, the menu's commands waiting for their tick, the notices over
// the playfield and the end of a game. A front end hands it keys and commands each tick and
// reads back what came of it; what stays with the front end is what only it can do (menus and
// dialogs, where replays and scores are kept, its timer, its sound).
class Trelacia {
 public:
  // A game over, as the score table takes it.
  struct KoniecHry {
    int32_t skore = 0;
    int32_t level = 0;
    int32_t obtiaznost = 2;  // as it stood at game over
    Tzaznam zaznam;
    std::string menoZaznamu;  // where its replay was kept, or empty when it could not be
  };

  // Where the replay being watched stood after the last tick played of it.
  struct StavSledovania {
    bool dohrane = false;  // played to its recorded end (not cut short by a new game)
    int64_t tik = 0;
    int32_t level = 0;
    int32_t zivoty = 0;
    int32_t skore = 0;
  };

  // The name question comes once the game-over panel has been seen a while (2 s at 15 ms).
  static constexpr int32_t tikyDoOtazkyNaMeno = 133;

  // Takes the scene (the desktop's draws, the page's does not) and starts the demonstration.
  // Finished games are kept in zaznamy, when given.
  explicit Trelacia(std::unique_ptr<Tscena> s, TzaznamyHier* zaznamy = nullptr);
  ~Trelacia();
  Trelacia(const Trelacia&) = delete;
  Trelacia& operator=(const Trelacia&) = delete;

  // A menu command (a new game, a setting) waits for the next tick, so that it reaches the rules
  // and the replay as part of that tick's input. A new game ends a replay being watched at once;
  // other commands wait for its end.
  void prikaz(Prikaz prikaz);
  // One tick with these keys held (a replay being watched moves the diver instead).
  void tik(uint32_t klavesy);
  // One tick of a script's input: its commands as if from the menu, then its keys.
  void tik(const TvstupTiku& vstup);

  // Watches a recorded game from the next tick on; the game being played ends and is kept. The
  // notices show it in a corner, with popis (its date and player, where known).
  void sleduj(const Tzaznam& zaznam, std::string popis = {});
  bool sleduje() const { return sledovanie_.has_value(); }
  // The watched replay's state after its last tick played; nothing before any was watched.
  const std::optional<StavSledovania>& stavSledovania() const { return stavSledovania_; }

  // The game so far is kept as if the player quit now, while its recording goes on (a page put
  // away whole by the browser): the next keeping of the same game replaces it.
  void ulozDoteraz();
  // The player quits: the game being played is kept.
  void ukonci();

  // What the last tick gave.
  const Udalosti& udalosti() const { return scena_->udalosti(); }
  // The input that reached the rules in the last tick.
  const TvstupTiku& vstupTiku() const { return vstup_; }
  // The game that ended by losing its last life in the last tick (never a watched one).
  const std::optional<KoniecHry>& koniecHry() const { return koniecHry_; }
  // The game over whose player is to be asked for a name now: tikyDoOtazkyNaMeno ticks after it.
  const std::optional<KoniecHry>& otazkaNaMeno() const { return otazkaNaMeno_; }
  // Games finished and not yet taken, as their replays' texts, oldest first, for a front end
  // that keeps them itself.
  std::vector<Tzaznam> zoberHotove();
  // Why the last replay could not be kept; empty when it was.
  const std::string& chybaUkladania() const { return chybaUkladania_; }
  // Ticks played since the session began.
  int64_t tiky() const { return tiky_; }

  Tscena& scena() { return *scena_; }
  const Tscena& scena() const { return *scena_; }
  Toznamy& oznamy() { return oznamy_; }
  const Toznamy& oznamy() const { return oznamy_; }

 private:
  struct Sledovanie {
    TcitacPrikazov citac;
    int64_t poslednyTik = 0;
    int32_t obtiaznost = 2;  // the player's settings, given back at the end
    bool prekazkySkryvaju = false;
  };

  // Keeps a finished (or put away) game; returns where.
  std::string uchovaj(std::optional<Tzaznam> zaznam);
  void skonciSledovanie(bool doDemonstracie);

  std::unique_ptr<Tscena> scena_;
  TzaznamyHier* zaznamy_;
  Tnahravac nahravac_;
  Toznamy oznamy_;
  std::vector<Prikaz> fronta_;
  std::optional<Sledovanie> sledovanie_;
  std::optional<StavSledovania> stavSledovania_;
  TvstupTiku vstup_;
  std::optional<KoniecHry> koniecHry_;
  std::optional<KoniecHry> cakajuciKoniec_;
  int32_t tikyDoOtazky_ = 0;
  std::optional<KoniecHry> otazkaNaMeno_;
  std::vector<Tzaznam> hotove_;
  std::string rozohrana_;  // the name the game still going on was kept under, if any
  std::string chybaUkladania_;
  int64_t tiky_ = 0;
};
