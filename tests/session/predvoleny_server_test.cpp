// The default server a page's host names in svet.json, and a server's address as a player types
// it: what names one, and what names none with the reason.

#include "session/predvoleny_server.h"

#include <gtest/gtest.h>

#include "session/nastavenia_hodnoty.h"

namespace {

TEST(PredvolenyServer, the_file_names_an_address_or_a_path_on_the_pages_own_host) {
  struct Pripad {
    const char* text;
    const char* adresa;  // nullptr: none named
    // A part of the reason, looked for only in the rows that name no address.
    const char* chyba;
  };
  const Pripad pripady[] = {
      {R"({"verzia": 1, "server": "https://svet.example.org/"})", "https://svet.example.org/", ""},
      {R"({"server": "https://svet.example.org/nauvik", "ine": 3})",
       "https://svet.example.org/nauvik/", ""},
      {R"({"server": "/"})", "https://hra.example:8443/", ""},
      {R"({"server": "/svet/"})", "https://hra.example:8443/svet/", ""},
      {R"({"server": " http://127.0.0.1:8077 "})", "http://127.0.0.1:8077/", ""},
      {R"({"verzia": 1, "server": null})", nullptr, ""},
      {R"({"server": "//iny.example/"})", nullptr, "not an http"},
      {R"({"server": "ftp://svet.example.org/"})", nullptr, "not an http"},
      {R"({"server": ""})", nullptr, "not an http"},
      {R"({"server": 8077})", nullptr, "missing or not a text"},
      {R"({"adresa": "https://svet.example.org/"})", nullptr, "missing or not a text"},
      {R"({"verzia": 2, "server": "https://svet.example.org/"})", nullptr, "verzia 2"},
      {"<html>404 Not Found</html>", nullptr, "not a JSON object"},
      {"", nullptr, "not a JSON object"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.text);
    const PredvolenyServer s = citajPredvolenyServer(p.text, "https://hra.example:8443");
    if (p.adresa == nullptr) {
      EXPECT_FALSE(s.adresa);
      EXPECT_NE(s.chyba.find(p.chyba), std::string::npos) << s.chyba;
    } else {
      EXPECT_EQ(s.adresa.value_or("(none)"), p.adresa);
      EXPECT_EQ(s.chyba, "");
    }
  }
}

TEST(PredvolenyServer, an_address_as_typed_ends_in_a_slash_without_its_query) {
  const std::pair<const char*, const char*> pripady[] = {
      {"https://svet.example.org", "https://svet.example.org/"},
      {"  http://127.0.0.1:8077/api/ ", "http://127.0.0.1:8077/api/"},
      {"https://svet.example.org/x?y=1#z", "https://svet.example.org/x/"},
      {"svet.example.org", nullptr},
      {"https://", nullptr},
      {"https://svet example.org/", nullptr},
      {"   ", nullptr},
  };
  for (const auto& [text, adresa] : pripady) {
    const std::optional<std::string> a = adresaServera(text);
    // The pointer is tested first because a null one cannot be compared with a string as text.
    if (adresa == nullptr) {
      EXPECT_FALSE(a) << text;
    } else {
      EXPECT_EQ(a.value_or("(none)"), adresa) << text;
    }
  }
}

}  // namespace
