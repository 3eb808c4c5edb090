#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/spojenie.h"

struct Tpodanie;

// The states of a submission, as the API and the database name them.
inline constexpr const char* stavCaka = "pending";
inline constexpr const char* stavDokazane = "proved";
inline constexpr const char* stavOdmietnute = "refused";

// One submission as the database keeps it.
struct Tpolozka {
  std::string id;
  std::string meno;
  std::string stav;
  std::string dovod;  // why it was refused
  int32_t skore = 0;
  int32_t level = 0;
  int32_t obtiaznost = 0;
  int64_t tiky = 0;
  int64_t podane = 0;   // milliseconds since 1970, UTC
  int64_t poradie = 0;  // the order in which submissions arrived
  int64_t miesto = 0;   // its rank among the proved of its difficulty; 0 unless proved
};

// A pending submission claimed by one server for proving, until its lease runs out.
struct Tnarok {
  std::string id;
  std::string zaznam;
};

struct Tpocty {
  int64_t cakajuce = 0;
  int64_t dokazane = 0;
  int64_t odmietnute = 0;
  int64_t najstarsie = 0;  // when the oldest pending submission came (ms since 1970); 0: none
};

// The world's table in a database: SQLite or PostgreSQL, the same statements on both. Every
// method may be called from any thread; each borrows a connection of its own. A failed statement
// throws ChybaDatabazy, its message naming the database (ChybaSpojenia when the database cannot
// be reached).
class Tulozisko {
 public:
  // Connects and brings the schema up to this server's version. adresa: postgresql://... or
  // postgres://..., anything else is a SQLite file. Throws with a message naming the fault.
  Tulozisko(const std::string& adresa, size_t najviacSpojeni);
  ~Tulozisko();

  bool postgres() const { return postgres_; }
  // "SQLite '<file>'" or "PostgreSQL <address without its password>".
  const std::string& popis() const { return popis_; }
  // Told the kind of every fault of a statement or a connection (ChybaDatabazy::druh); set it
  // before the first call from another thread.
  void priChybe(std::function<void(const std::string& druh)> obsluha) {
    priChybe_ = std::move(obsluha);
  }

  // Keeps a new submission as pending, unless its replay is kept already: then nothing changes.
  // The entry as it stands, and whether this call added it.
  std::pair<Tpolozka, bool> podaj(const Tpodanie& podanie, int64_t teraz);
  std::optional<Tpolozka> polozka(const std::string& id);
  std::optional<std::string> zaznam(const std::string& id);
  // Proved entries, best first (score, then level, then the earlier submission); obtiaznost 0
  // for all three difficulties.
  std::vector<Tpolozka> tabulka(int32_t obtiaznost, int64_t pocet, int64_t od);

  // Claims the oldest pending submission that nobody holds or whose holder's lease ran out.
  std::optional<Tnarok> zober(const std::string& drzitel, int64_t teraz, int64_t najomDo);
  // Extends the holder's lease; false if the claim is no longer its own.
  bool predlz(const std::string& id, const std::string& drzitel, int64_t najomDo);
  // Gives a claim back unproved (the server is stopping).
  void pusti(const std::string& id, const std::string& drzitel);
  // Gives back every claim held under this name, at once: a server started again under its
  // name (--name) takes back what it held when it died, without waiting out the leases. How
  // many there were.
  int64_t pustiVlastne(const std::string& drzitel);
  // Writes the verdict if the submission is still pending; true if this call wrote it. A second
  // proof of the same submission, by this server or another, changes nothing.
  bool uzavri(const std::string& id, bool dokazane, const std::string& dovod,
              const std::string& overil, int64_t teraz);
  Tpocty pocty();
  // Throws unless the database answers.
  void over();

  // The schema version this server creates and reads.
  static int verziaSchemy();

 private:
  class Pozicka;
  Pozicka pozicaj();
  void vrat(std::unique_ptr<Tspojenie> spojenie);
  void migruj();
  void chyba(const std::string& druh);

  std::function<std::unique_ptr<Tspojenie>()> vyrob_;
  const Tnarecie& narecie_;
  bool postgres_;
  std::string popis_;
  std::mutex zamok_;
  std::condition_variable uvolnene_;
  std::vector<std::unique_ptr<Tspojenie>> volne_;
  size_t vonku_ = 0;
  size_t najviac_;
  std::function<void(const std::string&)> priChybe_;
};

// Where the SQLite database lives unless --database says otherwise:
// $XDG_DATA_HOME/nauvik-server/skore.sqlite (~/.local/share/... without it). Makes the folder.
std::string predvolenaDatabaza();
