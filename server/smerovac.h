#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "server/poziadavka.h"
#include "server/subory.h"

// Which route answers a request: by its method and its whole path, an exact text or a regular
// expression whose groups the route gets. GET routes answer HEAD too. A method no route knows is
// 400, a path no route of its method has is 404, each with {"error": ...}.
class Tsmerovac {
 public:
  using Obsluha = std::function<void(const Tpoziadavka&, Todpoved&)>;
  // What a route that threw is answered with (the message of its exception).
  using PriChybe = std::function<void(const Tpoziadavka&, Todpoved&, const std::string&)>;
  // Checks of the header alone, before the body is read; true: answered, and the connection
  // closes after the answer.
  using Kontrola = std::function<bool(const Tpoziadavka&, Todpoved&)>;

  // trasa names the route in the metrics and the log ("/api/v1/scores/{id}").
  void pridaj(std::string metoda, const std::string& vzor, std::string trasa, Obsluha obsluha);
  // The files of a folder at a path (GET and HEAD), where no route answers.
  void pripoj(std::string predpona, std::string priecinok);
  void predCitanim(Kontrola kontrola) { predCitanim_ = std::move(kontrola); }
  // Said of every request before its route: headers every answer of a path carries.
  void predTrasou(Obsluha obsluha) { predTrasou_ = std::move(obsluha); }
  void priChybe(PriChybe obsluha) { priChybe_ = std::move(obsluha); }

  std::optional<Todpoved> skontroluj(const Tpoziadavka& poziadavka) const;
  Todpoved vybav(Tpoziadavka& poziadavka) const;

 private:
  struct Trasa {
    std::string metoda;
    std::string presne;  // an exact path, or empty when vzor is used
    std::optional<std::regex> vzor;
    std::string meno;
    Obsluha obsluha;
  };
  bool zhoda(const Trasa& t, Tpoziadavka& poziadavka) const;

  std::vector<Trasa> trasy_;
  std::string predpona_;
  std::optional<TpriecinokSuborov> priecinok_;
  Kontrola predCitanim_;
  Obsluha predTrasou_;
  PriChybe priChybe_;
};

// An answer {"error": sprava} with its status.
void chybaJson(Todpoved& odpoved, int status, const std::string& sprava);
