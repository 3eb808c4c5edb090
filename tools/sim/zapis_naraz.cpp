/*
 * Replaces a file by way of a temporary one in the same folder. otvor comes first and leaves the
 * descriptor and temporary name that dokonci writes, syncs, closes and renames. zahod, run on a
 * failure in dokonci and by the destructor, drops whatever those two fields still hold.
 */
#include "tools/sim/zapis_naraz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

TzapisNaraz::~TzapisNaraz() {
  zahod();
}

bool TzapisNaraz::otvor(const std::string& cesta, std::string& chyba) {
  struct stat info {};
  if (stat(cesta.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    chyba = std::strerror(EISDIR);
    return false;
  }
  std::vector<char> meno(cesta.begin(), cesta.end());
  const char* koncovka = ".tmp-XXXXXX";
  // The extra one copies the closing zero: mkstemp needs a C string, whose X letters it fills in
  // place.
  meno.insert(meno.end(), koncovka, koncovka + std::strlen(koncovka) + 1);
  fd_ = mkstemp(meno.data());
  if (fd_ < 0) {
    chyba = std::strerror(errno);
    return false;
  }
  docasna_ = meno.data();
  cesta_ = cesta;
  // mkstemp makes the file private; a replay is read by whoever may read the folder.
  const mode_t maska = umask(0);
  umask(maska);
  // A mask of 022 gives mode 0644.
  fchmod(fd_, 0666 & ~maska);
  return true;
}

bool TzapisNaraz::dokonci(const std::string& text, std::string& chyba) {
  size_t zapisane = 0;
  while (zapisane < text.size()) {
    const ssize_t n = write(fd_, text.data() + zapisane, text.size() - zapisane);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      chyba = std::strerror(n < 0 ? errno : EIO);
      zahod();
      return false;
    }
    zapisane += static_cast<size_t>(n);
  }
  // The sync precedes the rename so that the final name is not given to text still unwritten;
  // errno is saved because close may change it.
  const bool naDisku = fsync(fd_) == 0;
  const int chybaDisku = errno;
  const bool zatvorene = close(fd_) == 0;
  fd_ = -1;
  if (!naDisku || !zatvorene || rename(docasna_.c_str(), cesta_.c_str()) != 0) {
    chyba = std::strerror(!naDisku ? chybaDisku : errno);
    zahod();
    return false;
  }
  docasna_.clear();
  return true;
}

void TzapisNaraz::zahod() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!docasna_.empty()) unlink(docasna_.c_str());
  docasna_.clear();
}
