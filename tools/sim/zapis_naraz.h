#pragma once

#include <string>

// A file written whole or not at all: the text goes to a temporary file beside it, which takes
// the file's name only once all of it is on the disk. Opened before the work that makes the
// text, so that a place that cannot be written is refused before any of it is done.
class TzapisNaraz {
 public:
  TzapisNaraz() = default;
  ~TzapisNaraz();
  TzapisNaraz(const TzapisNaraz&) = delete;
  TzapisNaraz& operator=(const TzapisNaraz&) = delete;

  // Creates the temporary file beside cesta; on failure says why in chyba.
  bool otvor(const std::string& cesta, std::string& chyba);
  // Writes the text and gives it the name; the temporary file never stays behind.
  bool dokonci(const std::string& text, std::string& chyba);

 private:
  void zahod();

  std::string cesta_;
  std::string docasna_;
  int fd_ = -1;
};
