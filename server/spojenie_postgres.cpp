#include <pqxx/pqxx>

#include "server/spojenie.h"

namespace {

// What kind of fault a PostgreSQL error is, by its SQLSTATE's class.
std::string druhChyby(const std::string& stav) {
  const std::string trieda = stav.substr(0, 2);
  if (trieda == "08" || stav == "57P01" || stav == "57P02" || stav == "57P03") return "connection";
  if (trieda == "40") return "conflict";
  if (trieda == "53") return stav == "53100" ? "disk_full" : "resources";
  if (trieda == "23") return "constraint";
  if (trieda == "25" && stav == "25006") return "read_only";
  return "statement";
}

class TspojeniePostgres final : public Tspojenie {
 public:
  explicit TspojeniePostgres(const std::string& adresa) : meno_(adresaBezHesla(adresa)) {
    try {
      spojenie_ = std::make_unique<pqxx::connection>(adresa);
    } catch (const std::exception& e) {
      throw ChybaSpojenia("cannot connect to PostgreSQL " + meno_ + ": " + std::string(e.what()));
    }
  }

  TvysledokSql vykonaj(std::string_view sql, const std::vector<Thodnota>& parametre) override {
    std::vector<std::string> texty;
    texty.reserve(parametre.size());
    for (const Thodnota& h : parametre) {
      texty.push_back(std::holds_alternative<int64_t>(h) ? std::to_string(std::get<int64_t>(h))
                                                         : std::get<std::string>(h));
    }
    try {
      // Each statement is its own transaction, or part of one its caller began with BEGIN.
      pqxx::nontransaction t(*spojenie_);
      const pqxx::result r =
          t.exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(texty));
      TvysledokSql vysledok;
      vysledok.zmenenych = r.affected_rows();
      for (const pqxx::row& riadok : r) {
        Triadok hodnoty;
        for (const pqxx::field& f : riadok) {
          if (f.is_null()) {
            hodnoty.emplace_back();
          } else {
            hodnoty.emplace_back(std::string(f.c_str(), f.size()));
          }
        }
        vysledok.riadky.push_back(std::move(hodnoty));
      }
      return vysledok;
    } catch (const pqxx::broken_connection& e) {
      zlomene_ = true;
      throw ChybaSpojenia("PostgreSQL " + meno_ + ": the connection broke: " + e.what());
    } catch (const pqxx::sql_error& e) {
      throw ChybaDatabazy("PostgreSQL " + meno_ + ": " + e.what(), druhChyby(e.sqlstate()));
    } catch (const pqxx::failure& e) {
      throw ChybaDatabazy("PostgreSQL " + meno_ + ": " + e.what(), "statement");
    }
  }

  bool zdrave() const override { return !zlomene_ && spojenie_->is_open(); }

 private:
  const std::string meno_;  // the address without its password, for messages
  std::unique_ptr<pqxx::connection> spojenie_;
  bool zlomene_ = false;
};

}  // namespace

std::string adresaBezHesla(const std::string& adresa) {
  std::string text = adresa;
  // postgresql://user:password@host/db
  const size_t schema = text.find("://");
  const size_t zavinac = text.find('@', schema == std::string::npos ? 0 : schema + 3);
  if (schema != std::string::npos && zavinac != std::string::npos) {
    const size_t dvojbodka = text.find(':', schema + 3);
    if (dvojbodka != std::string::npos && dvojbodka < zavinac)
      text.erase(dvojbodka, zavinac - dvojbodka);
  }
  // ...?password=secret&sslmode=require, or password=secret in a key-value string
  for (size_t kde; (kde = text.find("password=")) != std::string::npos;) {
    const size_t koniec = text.find_first_of("& ", kde);
    text.replace(kde, (koniec == std::string::npos ? text.size() : koniec) - kde,
                 "password-hidden");
  }
  return text;
}

std::unique_ptr<Tspojenie> spojeniePostgres(const std::string& adresa) {
  return std::make_unique<TspojeniePostgres>(adresa);
}

const Tnarecie nareciePostgres = {
    // Servers starting together take turns at the schema.
    .zaciatokMigracie = {"BEGIN", "SELECT pg_advisory_xact_lock(8077)"},
    .koniecMigracie = "COMMIT",
    .odvolanieMigracie = "ROLLBACK",
    .poradie = "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
    .zamokNaroku = " FOR UPDATE SKIP LOCKED",
};
