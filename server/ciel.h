#pragma once

#include <map>
#include <string>
#include <string_view>

// A request's target read as the routes see it: the path and the query's parameters with their
// %XX escapes decoded ('+' is a space in the query only). Takes the origin form (/path?query)
// and the absolute form (http://host/path?query) every server must accept. Refuses, with the
// reason, a target that is neither, and one with a NUL or any other control character, sent as
// it is or escaped: no file name, log line or answer may be cut or split by one.
struct Tciel {
  std::string cesta;
  std::multimap<std::string, std::string> parametre;
};

bool citajCiel(std::string_view text, Tciel& ciel, std::string& chyba);
