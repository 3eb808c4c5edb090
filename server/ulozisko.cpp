#include "server/ulozisko.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "server/podanie.h"

namespace {

bool jePostgres(const std::string& adresa) {
  return adresa.rfind("postgresql://", 0) == 0 || adresa.rfind("postgres://", 0) == 0;
}

// Each migration is the statements that take the schema one version up. A migration only adds:
// it never drops or rewrites a table, so no row is lost on the way.
std::vector<std::vector<std::string>> migracie(const Tnarecie& n) {
  return {
      {
          "CREATE TABLE podania ("
          " poradie " + n.poradie + ","
          " id TEXT NOT NULL UNIQUE,"
          " meno TEXT NOT NULL,"
          " zaznam TEXT NOT NULL,"
          " stav TEXT NOT NULL CHECK (stav IN ('pending', 'proved', 'refused')),"
          " dovod TEXT NOT NULL DEFAULT '',"
          " skore BIGINT NOT NULL,"
          " level INTEGER NOT NULL,"
          " obtiaznost INTEGER NOT NULL,"
          " tiky BIGINT NOT NULL,"
          " podane BIGINT NOT NULL,"
          " overene BIGINT,"
          " overil TEXT,"
          " drzitel TEXT,"
          " najom_do BIGINT,"
          " pokusy INTEGER NOT NULL DEFAULT 0)",
          "CREATE INDEX podania_tabulka ON podania (obtiaznost, skore DESC, level DESC, poradie)"
          " WHERE stav = 'proved'",
          "CREATE INDEX podania_vsetky ON podania (skore DESC, level DESC, poradie)"
          " WHERE stav = 'proved'",
          "CREATE INDEX podania_cakajuce ON podania (poradie) WHERE stav = 'pending'",
      },
  };
}

constexpr const char* stlpce = "id, meno, stav, dovod, skore, level, obtiaznost, tiky, podane, poradie";

int64_t cislo(const std::optional<std::string>& text) {
  return text ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

Tpolozka polozkaZRiadku(const Triadok& r) {
  Tpolozka p;
  p.id = r[0].value_or("");
  p.meno = r[1].value_or("");
  p.stav = r[2].value_or("");
  p.dovod = r[3].value_or("");
  p.skore = static_cast<int32_t>(cislo(r[4]));
  p.level = static_cast<int32_t>(cislo(r[5]));
  p.obtiaznost = static_cast<int32_t>(cislo(r[6]));
  p.tiky = cislo(r[7]);
  p.podane = cislo(r[8]);
  p.poradie = cislo(r[9]);
  return p;
}

}  // namespace

// A borrowed connection, given back when it goes out of scope unless it broke.
class Tulozisko::Pozicka {
 public:
  Pozicka(Tulozisko& u, std::unique_ptr<Tspojenie> s) : u_(u), s_(std::move(s)) {}
  // Handed out only by pozicaj, whose copies the compiler elides: never moved, so never given
  // back twice.
  Pozicka(Pozicka&&) = delete;
  ~Pozicka() { u_.vrat(std::move(s_)); }
  // The statement, each fault counted by its kind.
  TvysledokSql vykonaj(std::string_view sql, const std::vector<Thodnota>& parametre = {}) {
    try {
      return s_->vykonaj(sql, parametre);
    } catch (const ChybaDatabazy& e) {
      u_.chyba(e.druh);
      throw;
    }
  }

 private:
  Tulozisko& u_;
  std::unique_ptr<Tspojenie> s_;
};

Tulozisko::Tulozisko(const std::string& adresa, size_t najviacSpojeni)
    : narecie_(jePostgres(adresa) ? nareciePostgres : narecieSqlite),
      postgres_(jePostgres(adresa)),
      popis_(jePostgres(adresa) ? "PostgreSQL " + adresaBezHesla(adresa)
                                : "SQLite '" + adresa + "'"),
      najviac_(std::max<size_t>(1, najviacSpojeni)) {
  if (postgres_) {
    vyrob_ = [adresa] { return spojeniePostgres(adresa); };
  } else {
    vyrob_ = [adresa] { return spojenieSqlite(adresa); };
  }
  migruj();
}

Tulozisko::~Tulozisko() = default;

int Tulozisko::verziaSchemy() { return static_cast<int>(migracie(narecieSqlite).size()); }

Tulozisko::Pozicka Tulozisko::pozicaj() {
  std::unique_lock z(zamok_);
  uvolnene_.wait(z, [&] { return !volne_.empty() || vonku_ < najviac_; });
  ++vonku_;
  if (!volne_.empty()) {
    std::unique_ptr<Tspojenie> s = std::move(volne_.back());
    volne_.pop_back();
    return Pozicka(*this, std::move(s));
  }
  z.unlock();
  try {
    return Pozicka(*this, vyrob_());
  } catch (const ChybaDatabazy& e) {
    vrat(nullptr);
    chyba(e.druh);
    throw;
  } catch (...) {
    vrat(nullptr);
    throw;
  }
}

void Tulozisko::chyba(const std::string& druh) {
  if (priChybe_) priChybe_(druh);
}

void Tulozisko::vrat(std::unique_ptr<Tspojenie> spojenie) {
  {
    std::lock_guard z(zamok_);
    --vonku_;
    if (spojenie && spojenie->zdrave()) volne_.push_back(std::move(spojenie));
  }
  uvolnene_.notify_one();
}

void Tulozisko::migruj() {
  Pozicka s = pozicaj();
  const auto migracia = migracie(narecie_);
  const int64_t znama = static_cast<int64_t>(migracia.size());
  for (const std::string& sql : narecie_.zaciatokMigracie) s.vykonaj(sql);
  try {
    s.vykonaj("CREATE TABLE IF NOT EXISTS verzia_schemy (verzia INTEGER NOT NULL)");
    TvysledokSql r = s.vykonaj("SELECT verzia FROM verzia_schemy");
    int64_t verzia = 0;
    if (r.riadky.empty()) {
      s.vykonaj("INSERT INTO verzia_schemy (verzia) VALUES (0)");
    } else {
      verzia = cislo(r.riadky[0][0]);
    }
    if (verzia > znama) {
      throw std::runtime_error("the database " + popis_ + ": its schema is version " +
                               std::to_string(verzia) +
                               ", newer than this server's " + std::to_string(znama) +
                               ": run a newer nauvik-server on it");
    }
    for (int64_t v = verzia; v < znama; ++v) {
      for (const std::string& sql : migracia[static_cast<size_t>(v)]) s.vykonaj(sql);
    }
    s.vykonaj("UPDATE verzia_schemy SET verzia = $1", {znama});
    s.vykonaj(narecie_.koniecMigracie);
  } catch (...) {
    try {
      s.vykonaj(narecie_.odvolanieMigracie);
    } catch (...) {
    }
    throw;
  }
}

std::pair<Tpolozka, bool> Tulozisko::podaj(const Tpodanie& p, int64_t teraz) {
  Pozicka s = pozicaj();
  const TvysledokSql r = s.vykonaj(
      "INSERT INTO podania (id, meno, zaznam, stav, skore, level, obtiaznost, tiky, podane)"
      " VALUES ($1, $2, $3, 'pending', $4, $5, $6, $7, $8) ON CONFLICT (id) DO NOTHING",
      {p.id, p.meno, p.zaznam, int64_t{p.skore}, int64_t{p.level}, int64_t{p.obtiaznost}, p.tiky,
       teraz});
  const TvysledokSql st = s.vykonaj(std::string("SELECT ") + stlpce + " FROM podania WHERE id = $1",
                                     {p.id});
  if (st.riadky.empty()) throw std::runtime_error("a submission just stored cannot be read back");
  return {polozkaZRiadku(st.riadky[0]), r.zmenenych == 1};
}

std::optional<Tpolozka> Tulozisko::polozka(const std::string& id) {
  Pozicka s = pozicaj();
  const TvysledokSql r =
      s.vykonaj(std::string("SELECT ") + stlpce + " FROM podania WHERE id = $1", {id});
  if (r.riadky.empty()) return std::nullopt;
  Tpolozka p = polozkaZRiadku(r.riadky[0]);
  if (p.stav == stavDokazane) {
    const TvysledokSql lepsie = s.vykonaj(
        "SELECT COUNT(*) FROM podania WHERE stav = 'proved' AND obtiaznost = $1 AND (skore > $2"
        " OR (skore = $2 AND (level > $3 OR (level = $3 AND poradie < $4))))",
        {int64_t{p.obtiaznost}, int64_t{p.skore}, int64_t{p.level}, p.poradie});
    p.miesto = cislo(lepsie.riadky[0][0]) + 1;
  }
  return p;
}

std::optional<std::string> Tulozisko::zaznam(const std::string& id) {
  Pozicka s = pozicaj();
  const TvysledokSql r = s.vykonaj("SELECT zaznam FROM podania WHERE id = $1", {id});
  if (r.riadky.empty()) return std::nullopt;
  return r.riadky[0][0].value_or("");
}

std::vector<Tpolozka> Tulozisko::tabulka(int32_t obtiaznost, int64_t pocet, int64_t od) {
  Pozicka s = pozicaj();
  const std::string poradie = " ORDER BY skore DESC, level DESC, poradie LIMIT $1 OFFSET $2";
  const TvysledokSql r =
      obtiaznost == 0
          ? s.vykonaj(std::string("SELECT ") + stlpce + " FROM podania WHERE stav = 'proved'" +
                           poradie,
                       {pocet, od})
          : s.vykonaj(std::string("SELECT ") + stlpce +
                           " FROM podania WHERE stav = 'proved' AND obtiaznost = $3" + poradie,
                       {pocet, od, int64_t{obtiaznost}});
  std::vector<Tpolozka> polozky;
  for (const Triadok& riadok : r.riadky) {
    polozky.push_back(polozkaZRiadku(riadok));
    polozky.back().miesto = od + static_cast<int64_t>(polozky.size());
  }
  return polozky;
}

std::optional<Tnarok> Tulozisko::zober(const std::string& drzitel, int64_t teraz, int64_t najomDo) {
  Pozicka s = pozicaj();
  const TvysledokSql r = s.vykonaj(
      "UPDATE podania SET drzitel = $1, najom_do = $3, pokusy = pokusy + 1 WHERE poradie = ("
      "SELECT poradie FROM podania WHERE stav = 'pending' AND (najom_do IS NULL OR najom_do < $2)"
      " ORDER BY poradie LIMIT 1" + narecie_.zamokNaroku + ") RETURNING id, zaznam",
      {drzitel, teraz, najomDo});
  if (r.riadky.empty()) return std::nullopt;
  return Tnarok{r.riadky[0][0].value_or(""), r.riadky[0][1].value_or("")};
}

bool Tulozisko::predlz(const std::string& id, const std::string& drzitel, int64_t najomDo) {
  Pozicka s = pozicaj();
  return s.vykonaj("UPDATE podania SET najom_do = $3 WHERE id = $1 AND drzitel = $2 AND"
                    " stav = 'pending'",
                    {id, drzitel, najomDo})
             .zmenenych == 1;
}

void Tulozisko::pusti(const std::string& id, const std::string& drzitel) {
  Pozicka s = pozicaj();
  s.vykonaj("UPDATE podania SET drzitel = NULL, najom_do = NULL WHERE id = $1 AND drzitel = $2"
             " AND stav = 'pending'",
             {id, drzitel});
}

int64_t Tulozisko::pustiVlastne(const std::string& drzitel) {
  Pozicka s = pozicaj();
  return s.vykonaj("UPDATE podania SET drzitel = NULL, najom_do = NULL WHERE drzitel = $1"
                   " AND stav = 'pending'",
                   {drzitel})
      .zmenenych;
}

bool Tulozisko::uzavri(const std::string& id, bool dokazane, const std::string& dovod,
                       const std::string& overil, int64_t teraz) {
  Pozicka s = pozicaj();
  return s.vykonaj("UPDATE podania SET stav = $2, dovod = $3, overil = $4, overene = $5,"
                    " drzitel = NULL, najom_do = NULL WHERE id = $1 AND stav = 'pending'",
                    {id, std::string(dokazane ? stavDokazane : stavOdmietnute), dovod, overil,
                     teraz})
             .zmenenych == 1;
}

void Tulozisko::over() {
  Pozicka s = pozicaj();
  s.vykonaj("SELECT 1 FROM verzia_schemy");
}

Tpocty Tulozisko::pocty() {
  Pozicka s = pozicaj();
  Tpocty p;
  for (const Triadok& r : s.vykonaj("SELECT stav, COUNT(*) FROM podania GROUP BY stav").riadky) {
    const std::string stav = r[0].value_or("");
    (stav == stavCaka ? p.cakajuce : stav == stavDokazane ? p.dokazane : p.odmietnute) = cislo(r[1]);
  }
  const TvysledokSql najstarsie = s.vykonaj(
      "SELECT podane FROM podania WHERE stav = 'pending' ORDER BY poradie LIMIT 1");
  if (!najstarsie.riadky.empty()) p.najstarsie = cislo(najstarsie.riadky[0][0]);
  return p;
}

std::string predvolenaDatabaza() {
  std::filesystem::path priecinok;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    priecinok = xdg;
  } else if (const char* domov = std::getenv("HOME"); domov != nullptr && domov[0] != '\0') {
    priecinok = std::filesystem::path(domov) / ".local" / "share";
  } else {
    throw std::runtime_error(
        "neither XDG_DATA_HOME nor HOME is set: give the database with --database FILE");
  }
  priecinok /= "nauvik-server";
  std::error_code chyba;
  std::filesystem::create_directories(priecinok, chyba);
  if (chyba) {
    throw std::runtime_error("cannot make the folder '" + priecinok.string() +
                             "': " + chyba.message());
  }
  return (priecinok / "skore.sqlite").string();
}
