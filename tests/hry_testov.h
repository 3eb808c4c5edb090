#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/skript.h"

// Scripts the replay and session tests play.

inline std::vector<Prikaz> skript(const std::string& text) {
  std::istringstream vstup(text);
  std::vector<Prikaz> prikazy;
  ChybaSkriptu chyba;
  EXPECT_TRUE(citajSkript(vstup, prikazy, chyba)) << chyba.riadok << ": " << chyba.sprava;
  return prikazy;
}

inline std::vector<Prikaz> skriptZoSuboru(const std::string& cesta) {
  std::ifstream subor(std::string(NAUVIK_ZDROJ) + "/" + cesta);
  std::stringstream text;
  text << subor.rdbuf();
  return skript(text.str());
}

// The played game of the golden traces (a delivery at tick 1850, level 2 from 1851); at tick
// 3300 a new game over the running one (score and lives kept), then the diver dives and waits
// until his three lives are gone.
inline std::vector<Prikaz> dveHry() {
  std::vector<Prikaz> prikazy;
  for (const Prikaz& p : skriptZoSuboru("tests/golden/hra.script")) {
    if (p.tik < 3300) prikazy.push_back(p);
  }
  for (Prikaz p : skript("3300 nova\n3300 keys down\n3360 keys none\n")) prikazy.push_back(p);
  return prikazy;
}
