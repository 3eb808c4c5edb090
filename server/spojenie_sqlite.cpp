#include <sqlite3.h>

#include <map>

#include "server/spojenie.h"

namespace {

// What kind of fault a SQLite result code is.
const char* druhChyby(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "busy";
    case SQLITE_READONLY:
      return "read_only";
    case SQLITE_FULL:
      return "disk_full";
    case SQLITE_IOERR:
      return "io";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "corrupt";
    case SQLITE_CANTOPEN:
      return "connection";
    case SQLITE_CONSTRAINT:
      return "constraint";
    default:
      return "statement";
  }
}

class TspojenieSqlite final : public Tspojenie {
 public:
  explicit TspojenieSqlite(const std::string& subor) : subor_(subor) {
    const int rc = sqlite3_open_v2(subor.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
      const std::string sprava = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      db_ = nullptr;
      throw ChybaSpojenia("cannot open the SQLite database '" + subor + "': " + sprava);
    }
    // SQLite opens a file it may not write for reading only, and would fail at the first write.
    if (sqlite3_db_readonly(db_, "main") == 1) {
      sqlite3_close(db_);
      db_ = nullptr;
      throw ChybaDatabazy("the SQLite database '" + subor +
                              "' is read-only: this user cannot write the file (or its folder, "
                              "where its -wal and -shm files go)",
                          "read_only");
    }
    // Writers of other connections are waited for, not failed at once.
    sqlite3_busy_timeout(db_, 10000);
    // The write-ahead log lets readers go on beside the writer; a commit is on the disk when the
    // statement returns, so a submission answered 202 survives a power cut too.
    vykonaj("PRAGMA journal_mode = WAL", {});
    vykonaj("PRAGMA synchronous = FULL", {});
  }
  ~TspojenieSqlite() override {
    for (auto& [sql, prikaz] : pripravene_) sqlite3_finalize(prikaz);
    sqlite3_close(db_);
  }

  TvysledokSql vykonaj(std::string_view sql, const std::vector<Thodnota>& parametre) override {
    sqlite3_stmt* prikaz = priprav(sql);
    sqlite3_reset(prikaz);
    sqlite3_clear_bindings(prikaz);
    for (size_t i = 0; i < parametre.size(); ++i) {
      const int kde = static_cast<int>(i + 1);
      if (const int64_t* cislo = std::get_if<int64_t>(&parametre[i])) {
        sqlite3_bind_int64(prikaz, kde, *cislo);
      } else {
        const std::string& text = std::get<std::string>(parametre[i]);
        sqlite3_bind_text(prikaz, kde, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
    }
    TvysledokSql vysledok;
    for (;;) {
      const int rc = sqlite3_step(prikaz);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        const std::string sprava = sqlite3_errmsg(db_);
        const int kod = sqlite3_extended_errcode(db_);
        sqlite3_reset(prikaz);
        throw ChybaDatabazy("SQLite '" + subor_ + "': " + sprava, druhChyby(kod));
      }
      Triadok riadok;
      for (int s = 0; s < sqlite3_column_count(prikaz); ++s) {
        if (sqlite3_column_type(prikaz, s) == SQLITE_NULL) {
          riadok.emplace_back();
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prikaz, s));
          riadok.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(prikaz, s))));
        }
      }
      vysledok.riadky.push_back(std::move(riadok));
    }
    vysledok.zmenenych = sqlite3_changes64(db_);
    sqlite3_reset(prikaz);
    return vysledok;
  }

  bool zdrave() const override { return true; }

 private:
  // Statements are prepared once per connection; $N becomes SQLite's ?N.
  sqlite3_stmt* priprav(std::string_view sql) {
    auto it = pripravene_.find(std::string(sql));
    if (it != pripravene_.end()) return it->second;
    std::string text(sql);
    for (char& c : text) {
      if (c == '$') c = '?';
    }
    sqlite3_stmt* prikaz = nullptr;
    if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &prikaz, nullptr) !=
        SQLITE_OK) {
      throw ChybaDatabazy(
          "SQLite '" + subor_ + "': " + std::string(sqlite3_errmsg(db_)) + " in: " + text,
          druhChyby(sqlite3_extended_errcode(db_)));
    }
    pripravene_.emplace(std::string(sql), prikaz);
    return prikaz;
  }

  const std::string subor_;
  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> pripravene_;
};

}  // namespace

std::unique_ptr<Tspojenie> spojenieSqlite(const std::string& subor) {
  return std::make_unique<TspojenieSqlite>(subor);
}

const Tnarecie narecieSqlite = {
    .zaciatokMigracie = {"BEGIN IMMEDIATE"},
    .koniecMigracie = "COMMIT",
    .odvolanieMigracie = "ROLLBACK",
    .poradie = "INTEGER PRIMARY KEY AUTOINCREMENT",
    .zamokNaroku = "",
};
