// The data folder is found from the working folder, beside the installed program, or in the
// checkout of a program still in its build folder; one folder supplies everything.

#include "platform/priecinok_dat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/draw/testove_obrazky.h"

namespace {

namespace fs = std::filesystem;

// Each row gives the places and the exact list of candidates, built without touching the disk:
// these paths need not exist. The installed folder comes from the program's path by going up from
// its folder and down into share: /usr/local/bin/nauvik gives /usr/local/share/nauvik/images.
TEST(PriecinokDat, the_folders_are_tried_from_the_working_folder_then_installed_then_the_checkout) {
  struct Pripad {
    const char* co;
    // In order: the working folder, the program's path, the checkout and the build folder.
    MiestaDat miesta;
    // Compared as a whole vector, so order and duplicates count as well as content.
    std::vector<fs::path> cakane;
  };
  const std::vector<Pripad> pripady = {
      {"installed in bin",
       {"/home/hrac", "/usr/local/bin/nauvik", "/src/nauvik", "/src/nauvik/build"},
       {"/home/hrac/images", "/usr/local/share/nauvik/images"}},
      {"installed in games",
       {"/tmp", "/opt/hry/games/nauvik", "/src/nauvik", "/src/nauvik/build"},
       {"/tmp/images", "/opt/hry/share/nauvik/images"}},
      {"in its build folder",
       {"/tmp", "/src/nauvik/build/app/nauvik", "/src/nauvik", "/src/nauvik/build"},
       {"/tmp/images", "/src/nauvik/build/share/nauvik/images", "/src/nauvik/images"}},
      {"a build folder's namesake is not inside it",
       {"/tmp", "/src/nauvik/build2/app/nauvik", "/src/nauvik", "/src/nauvik/build"},
       {"/tmp/images", "/src/nauvik/build2/share/nauvik/images"}},
      {"started in the checkout: no folder twice",
       {"/src/nauvik", "/src/nauvik/build/app/nauvik", "/src/nauvik", "/src/nauvik/build"},
       {"/src/nauvik/images", "/src/nauvik/build/share/nauvik/images"}},
      {"built with no checkout known",
       {"/tmp", "/usr/games/nauvik", "", ""},
       {"/tmp/images", "/usr/share/nauvik/images"}},
      {"no program path", {"/tmp", "", "/src/nauvik", "/src/nauvik/build"}, {"/tmp/images"}},
  };
  // The build2 row fails if the build folder is matched as a plain string prefix:
  // /src/nauvik/build is a prefix of /src/nauvik/build2, yet the checkout must not be offered
  // there.
  for (const Pripad& p : pripady) {
    EXPECT_EQ(priecinkyDat("images", p.miesta), p.cakane) << p.co;
  }
  // The name asked for changes just the last part of each candidate.
  EXPECT_EQ(priecinkyDat("sounds", pripady[0].miesta),
            (std::vector<fs::path>{"/home/hrac/sounds", "/usr/local/share/nauvik/sounds"}));
}

TEST(PriecinokDat, the_first_folder_that_exists_wins_and_a_file_of_that_name_does_not_count) {
  DocasnyPriecinok koren;
  const fs::path subor = koren.priecinok / "subor";
  const fs::path druhy = koren.priecinok / "druhy";
  const fs::path treti = koren.priecinok / "treti";
  std::ofstream(subor) << "not a folder";
  fs::create_directory(druhy);
  fs::create_directory(treti);
  // The list holds a missing path, a plain file and two real folders. The first two must be passed
  // over, and druhy must win over treti by its place in the list.
  EXPECT_EQ(prvyPriecinok("images", {koren.priecinok / "nie je", subor, druhy, treti}), druhy);
}

// All three candidates must appear in the message, including the one outside the temporary folder,
// so a player can see where the pictures could be put.
TEST(PriecinokDat, when_no_folder_exists_the_error_names_every_folder_searched) {
  DocasnyPriecinok koren;
  const std::vector<fs::path> kandidati = {koren.priecinok / "a/images", "/nikde/images",
                                           koren.priecinok / "b/images"};
  try {
    prvyPriecinok("images", kandidati);
    ADD_FAILURE() << "found a folder that is not there";
  } catch (const TchybaPriecinkaDat& chyba) {
    const std::string sprava = chyba.what();
    EXPECT_NE(sprava.find("No images folder found"), std::string::npos) << sprava;
    for (const fs::path& k : kandidati) {
      EXPECT_NE(sprava.find(k.string()), std::string::npos) << k << " in " << sprava;
    }
  }
  // An empty list is the same error, not an empty path handed back.
  EXPECT_THROW(prvyPriecinok("sounds", {}), TchybaPriecinkaDat);
}

}  // namespace
