/*
 * Turns a few starting places into an ordered list of folders for one kind of data and settles on
 * the first that exists. The list is built from paths alone, without asking whether the folders
 * exist; only prvyPriecinok tests that, so the order of the list decides which folder wins.
 */
#include "platform/priecinok_dat.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// True when cesta lies inside priecinok (both absolute and normal).
bool vnutri(const fs::path& cesta, const fs::path& priecinok) {
  const fs::path relativna = cesta.lexically_relative(priecinok);
  // For example, /a/build/bin/x against /a/build gives bin/x, inside, while /a/buildy/x gives
  // ../buildy/x, outside. An empty zostava gives an empty result for an absolute path, so it holds
  // nothing.
  return !relativna.empty() && *relativna.begin() != "..";
}

}  // namespace

MiestaDat miestaTohtoProgramu() {
  MiestaDat miesta;
  std::error_code chyba;
  miesta.pracovny = fs::current_path(chyba);
  // A failed lookup leaves the path empty, and priecinkyDat then skips that place.
  miesta.program = fs::read_symlink("/proc/self/exe", chyba);
#if defined(NAUVIK_ZDROJ) && defined(NAUVIK_ZOSTAVA)
  miesta.zdroj = NAUVIK_ZDROJ;
  miesta.zostava = NAUVIK_ZOSTAVA;
#endif
  return miesta;
}

std::vector<fs::path> priecinkyDat(std::string_view podpriecinok, const MiestaDat& miesta) {
  std::vector<fs::path> kandidati;
  const auto pridaj = [&](const fs::path& koren) {
    const fs::path cesta = (koren / podpriecinok).lexically_normal();
    if (std::find(kandidati.begin(), kandidati.end(), cesta) == kandidati.end()) {
      kandidati.push_back(cesta);
    }
  };
  if (!miesta.pracovny.empty()) pridaj(miesta.pracovny);
  const fs::path program = miesta.program.lexically_normal();
  // For "images", /usr/bin/x leads to /usr/share/nauvik/images once pridaj has normalised the
  // "..".
  if (!program.empty()) pridaj(program.parent_path() / ".." / "share" / "nauvik");
  if (!miesta.zdroj.empty() && !program.empty() &&
      vnutri(program, miesta.zostava.lexically_normal())) {
    pridaj(miesta.zdroj);
  }
  return kandidati;
}

fs::path prvyPriecinok(std::string_view podpriecinok, const std::vector<fs::path>& kandidati) {
  std::string hladane;
  for (const fs::path& kandidat : kandidati) {
    // With an error code, a folder that cannot be examined counts as absent and the search goes
    // on.
    std::error_code chyba;
    if (fs::is_directory(kandidat, chyba)) return kandidat;
    hladane += (hladane.empty() ? "" : ", ") + kandidat.string();
  }
  throw TchybaPriecinkaDat("No " + std::string(podpriecinok) + " folder found; looked in " +
                           (hladane.empty() ? "no folder at all" : hladane));
}

fs::path najdiPriecinokDat(std::string_view podpriecinok) {
  return prvyPriecinok(podpriecinok, priecinkyDat(podpriecinok, miestaTohtoProgramu()));
}
