#include <pqxx/pqxx>

#include "server/spojenie.h"

namespace {

class TspojeniePostgres final : public Tspojenie {
 public:
  explicit TspojeniePostgres(const std::string& adresa) {
    try {
      spojenie_ = std::make_unique<pqxx::connection>(adresa);
    } catch (const std::exception& e) {
      throw ChybaSpojenia("cannot connect to PostgreSQL: " + std::string(e.what()));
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
      throw ChybaSpojenia("PostgreSQL: the connection broke: " + std::string(e.what()));
    } catch (const pqxx::sql_error& e) {
      throw std::runtime_error("PostgreSQL: " + std::string(e.what()));
    }
  }

  bool zdrave() const override { return !zlomene_ && spojenie_->is_open(); }

 private:
  std::unique_ptr<pqxx::connection> spojenie_;
  bool zlomene_ = false;
};

}  // namespace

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
