// A request's target as the routes read it: escapes decoded, the absolute form taken, and any
// control character refused however it is written.
#include "server/ciel.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerCiel, PathsAndQueriesAreDecodedAsTheRoutesSeeThem) {
  struct Pripad {
    const char* text;
    const char* cesta;
    std::multimap<std::string, std::string> parametre;
  };
  const Pripad pripady[] = {
      {"/", "/", {}},
      {"/api/v1/scores?difficulty=2&limit=5",
       "/api/v1/scores",
       {{"difficulty", "2"}, {"limit", "5"}}},
      {"/a%20b+c?x=a+b%2Bc", "/a b+c", {{"x", "a b+c"}}},
      {"/x?a=1&a=2&&b", "/x", {{"a", "1"}, {"a", "2"}, {"b", ""}}},
      {"/%zz%4", "/%zz%4", {}},  // not an escape: kept as it is
      {"/hra/%2e%2e/x", "/hra/../x", {}},
      {"http://skore.example:8077/healthz?a=1", "/healthz", {{"a", "1"}}},
      {"http://skore.example", "/", {}},
      {"/x?a=1#b", "/x", {{"a", "1"}}},
  };
  for (const Pripad& p : pripady) {
    Tciel c;
    std::string chyba;
    ASSERT_TRUE(citajCiel(p.text, c, chyba)) << p.text << ": " << chyba;
    EXPECT_EQ(c.cesta, p.cesta) << p.text;
    EXPECT_EQ(c.parametre, p.parametre) << p.text;
  }
}

TEST(ServerCiel, AControlCharacterOrAnotherFormIsRefused) {
  const std::string zle[] = {
      "/hra/index.html%00.txt",
      "/a%0d%0aSet-Cookie:x",
      "/a?b=%0a",
      "/a?%1f=1",
      "/a%7f",
      std::string("/a\0b", 4),
      "/a\tb",
      "/a b",
      "*",
      "healthz",
      "",
      "http://x?a=1",
  };
  for (const std::string& text : zle) {
    Tciel c;
    std::string chyba;
    EXPECT_FALSE(citajCiel(text, c, chyba)) << text;
    EXPECT_FALSE(chyba.empty()) << text;
  }
}

}  // namespace
