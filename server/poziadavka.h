#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One HTTP request as the routes see it, read whole (header and body) by the server.
struct Tpoziadavka {
  std::string metoda;                                 // as sent: GET, POST, ...
  std::string cesta;                                  // the path, %XX decoded
  std::multimap<std::string, std::string> parametre;  // the query, decoded
  std::vector<std::pair<std::string, std::string>> hlavicky;
  std::string telo;
  std::string adresa;              // the peer's IP address
  std::vector<std::string> zhody;  // the route's captured groups

  // The first value of a header (names compare without case), or "".
  std::string hlavicka(std::string_view meno) const;
  bool maHlavicku(std::string_view meno) const;
  // Every value of a header joined by commas, as a list header may be split.
  std::string vsetkyHlavicky(std::string_view meno) const;
  // The first value of a query parameter, or "".
  std::string parameter(const std::string& meno) const;
};

// The answer a route gives.
struct Todpoved {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> hlavicky;
  std::string telo;
  bool zavriet = false;  // the connection closes after this answer
  std::string trasa;     // the route that answered, for the metrics and the log
  std::string verdikt;   // a proof's verdict this answer tells, for the log

  void obsah(std::string text, std::string_view typ);
  void hlavicka(std::string_view meno, std::string_view hodnota);
  std::string hlavicka(std::string_view meno) const;
};
