#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One connection to the database, the same for both engines: statements with numbered
// parameters ($1, $2, ...; never text pasted into SQL), their rows as text.
using Thodnota = std::variant<int64_t, std::string>;
using Triadok = std::vector<std::optional<std::string>>;

struct TvysledokSql {
  std::vector<Triadok> riadky;
  int64_t zmenenych = 0;  // rows an INSERT, UPDATE or DELETE changed
};

// A statement failed. Its message names the database (the SQLite file, the PostgreSQL address
// without its password); druh says what kind of fault it was, for the metrics: connection,
// busy, read_only, disk_full, io, corrupt, conflict, resources, constraint or statement.
struct ChybaDatabazy : std::runtime_error {
  ChybaDatabazy(const std::string& sprava, std::string druh_)
      : std::runtime_error(sprava), druh(std::move(druh_)) {}
  std::string druh;
};

// The database cannot be reached, or the connection broke: the connection is no longer used.
struct ChybaSpojenia : ChybaDatabazy {
  explicit ChybaSpojenia(const std::string& sprava) : ChybaDatabazy(sprava, "connection") {}
};

class Tspojenie {
 public:
  virtual ~Tspojenie() = default;
  virtual TvysledokSql vykonaj(std::string_view sql, const std::vector<Thodnota>& parametre = {}) = 0;
  // Whether the connection can still be used after an error.
  virtual bool zdrave() const = 0;
};

// What differs between the engines beyond the connection: the statements that open a migration
// (one server at a time) and claim a pending submission, and the schema's column types.
struct Tnarecie {
  std::vector<std::string> zaciatokMigracie;  // a transaction no other server migrates beside
  std::string koniecMigracie;
  std::string odvolanieMigracie;
  std::string poradie;  // the submission's order: a whole number the database counts up
  std::string zamokNaroku;  // appended to the claim's inner SELECT
};

std::unique_ptr<Tspojenie> spojenieSqlite(const std::string& subor);
std::unique_ptr<Tspojenie> spojeniePostgres(const std::string& adresa);
// A PostgreSQL address as it may stand in a message: without its password.
std::string adresaBezHesla(const std::string& adresa);
extern const Tnarecie narecieSqlite;
extern const Tnarecie nareciePostgres;
