/*
 * Keeps replay texts in a map by name, so code written against Tulozisko can run without files and
 * can be made to meet a full store. The map is public, which lets a test look at or change its
 * contents directly.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "session/ulozisko_zaznamov.h"

// A place to keep replays in memory, with room for a given number of them.
class TpamatZaznamov : public Tulozisko {
 public:
  explicit TpamatZaznamov(size_t miesto = 1000) : miesto_(miesto) {}

  std::vector<std::string> mena() const override {
    std::vector<std::string> m;
    for (const auto& [meno, text] : texty) m.push_back(meno);
    return m;
  }
  bool existuje(const std::string& meno) const override { return texty.count(meno) != 0; }
  Zapis zapis(const std::string& meno, const std::string& text, std::string& chyba) override {
    // Just a new name needs room: with a limit of 2 and two texts held, replacing one succeeds
    // while a third name gets plne and changes nothing.
    if (texty.count(meno) == 0 && texty.size() >= miesto_) {
      chyba = "full";
      return Zapis::plne;
    }
    texty[meno] = text;
    return Zapis::ok;
  }
  void uvolni(const std::string& meno) override { texty.erase(meno); }

  std::map<std::string, std::string> texty;

 private:
  size_t miesto_;
};
