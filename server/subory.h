#pragma once

#include <string>
#include <string_view>

struct Todpoved;

// The files of one folder, served below a path (the browser game at /hra/). A path ending in /
// is its folder's index.html; a path with a ".." part, a folder or anything that is not a
// regular file is not served.
class TpriecinokSuborov {
 public:
  explicit TpriecinokSuborov(std::string koren);
  bool existuje() const;
  // The file at a path below the mount ("/", "/hra.js", "/a/b.png"); false if there is none.
  bool odpovedz(std::string_view podcesta, Todpoved& odpoved) const;

 private:
  std::string koren_;
};

// The Content-Type of a file by its name's extension; text/plain when it is not known.
std::string_view typSuboru(std::string_view meno);
