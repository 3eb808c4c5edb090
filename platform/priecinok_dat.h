#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

// Where the game's data lives, one subfolder per kind ("images", later "sounds"). Looked for, in
// this order:
//   - under the working folder, so a copy of the data beside the player wins;
//   - installed beside the program: <prefix>/share/nauvik/<subfolder> for a program in
//     <prefix>/bin or <prefix>/games;
//   - in the checkout the program was built from, but only for the program in its build folder.
// The first folder that exists supplies everything of that kind: folders are never mixed.

// The places the search starts from. Empty paths are not searched.
struct MiestaDat {
  std::filesystem::path pracovny;  // the working folder
  std::filesystem::path program;   // the program's own file
  std::filesystem::path zdroj;     // the checkout the program was built from
  std::filesystem::path zostava;   // the build folder the program was built in
};

// The places of this running program (its file through /proc/self/exe).
MiestaDat miestaTohtoProgramu();

// The folders to try for one subfolder, in order, absolute and without duplicates.
std::vector<std::filesystem::path> priecinkyDat(std::string_view podpriecinok,
                                                const MiestaDat& miesta);

// A data folder that cannot be found; the message names every folder searched.
class TchybaPriecinkaDat : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The first of the folders that exists. Throws TchybaPriecinkaDat when none does.
std::filesystem::path prvyPriecinok(std::string_view podpriecinok,
                                    const std::vector<std::filesystem::path>& kandidati);

// The data folder of this program for one subfolder: prvyPriecinok of priecinkyDat.
std::filesystem::path najdiPriecinokDat(std::string_view podpriecinok);
