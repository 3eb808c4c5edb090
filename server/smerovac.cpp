/*
 * Chooses who answers a request. skontroluj sees it before its body is read and may answer at
 * once; vybav then tries the routes in the order pridaj stored them, next the folder given to
 * pripoj, and ends with a 404. The server calls vybav from several threads at once, so routes must
 * be in place before it starts.
 */
#include "server/smerovac.h"

#include <nlohmann/json.hpp>

void chybaJson(Todpoved& odpoved, int status, const std::string& sprava) {
  odpoved.status = status;
  // A path is any bytes a client sent: a broken UTF-8 sequence must not stop the answer.
  odpoved.obsah(nlohmann::json{{"error", sprava}}.dump(-1, ' ', false,
                                                       nlohmann::json::error_handler_t::replace) +
                    "\n",
                "application/json");
}

void Tsmerovac::pridaj(std::string metoda, const std::string& vzor, std::string trasa,
                       Obsluha obsluha) {
  Trasa t{std::move(metoda), "", std::nullopt, std::move(trasa), std::move(obsluha)};
  // One of these characters, even a lone dot, makes the pattern a regex, so a literal dot needs a
  // backslash.
  if (vzor.find_first_of("()[]{}*+?.\\|^$") == std::string::npos) {
    t.presne = vzor;
  } else {
    t.vzor.emplace(vzor, std::regex::ECMAScript | std::regex::optimize);
  }
  trasy_.push_back(std::move(t));
}

void Tsmerovac::pripoj(std::string predpona, std::string priecinok) {
  predpona_ = std::move(predpona);
  priecinok_.emplace(std::move(priecinok));
}

std::optional<Todpoved> Tsmerovac::skontroluj(const Tpoziadavka& poziadavka) const {
  Todpoved odpoved;
  if (predCitanim_ && predCitanim_(poziadavka, odpoved)) {
    // The body may still be unread on the connection, where its bytes would be taken for the next
    // request.
    odpoved.zavriet = true;
    return odpoved;
  }
  return std::nullopt;
}

bool Tsmerovac::zhoda(const Trasa& t, Tpoziadavka& poziadavka) const {
  // HEAD falls to the GET route too; the session drops the body later and keeps its length.
  if (t.metoda != poziadavka.metoda && !(t.metoda == "GET" && poziadavka.metoda == "HEAD")) {
    return false;
  }
  if (!t.vzor) return t.presne == poziadavka.cesta;
  std::smatch m;
  if (!std::regex_match(poziadavka.cesta, m, *t.vzor)) return false;
  // The whole path is element 0, so the captured groups start at 1; a plain route leaves zhody as
  // it was.
  poziadavka.zhody.assign(m.begin(), m.end());
  return true;
}

Todpoved Tsmerovac::vybav(Tpoziadavka& poziadavka) const {
  Todpoved odpoved;
  static const char* const zname[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"};
  if (std::find(std::begin(zname), std::end(zname), poziadavka.metoda) == std::end(zname)) {
    odpoved.trasa = "other";
    chybaJson(odpoved, 400, "bad request: unknown method");
    return odpoved;
  }
  // Headers set here last even into the 404, since chybaJson replaces only the status, the body
  // and Content-Type.
  if (predTrasou_) predTrasou_(poziadavka, odpoved);
  for (const Trasa& t : trasy_) {
    if (!zhoda(t, poziadavka)) continue;
    odpoved.trasa = t.meno;
    // An exception that left this function would end the process from the pool's thread.
    try {
      t.obsluha(poziadavka, odpoved);
    } catch (const std::exception& e) {
      if (priChybe_) priChybe_(poziadavka, odpoved, e.what());
    } catch (...) {
      if (priChybe_) priChybe_(poziadavka, odpoved, "unknown error");
    }
    return odpoved;
  }
  const bool citanie = poziadavka.metoda == "GET" || poziadavka.metoda == "HEAD";
  if (citanie && priecinok_ && poziadavka.cesta.rfind(predpona_, 0) == 0) {
    // With the prefix "/hra", "/hra/a.js" leaves "/a.js", but "/hrad" leaves "d", which the slash
    // test turns away.
    const std::string podcesta = poziadavka.cesta.substr(predpona_.size());
    // "/hra" is the folder itself, as "/hra/" is.
    if ((podcesta.empty() || podcesta.front() == '/') &&
        priecinok_->odpovedz(podcesta.empty() ? "/" : podcesta, odpoved)) {
      odpoved.trasa = predpona_ + "/";
      return odpoved;
    }
  }
  odpoved.trasa = "other";
  chybaJson(odpoved, 404, "no such address: " + poziadavka.cesta);
  return odpoved;
}
