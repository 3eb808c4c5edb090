// libFuzzer target for our picture loaders. Every input is written to a file whose name ends
// in NAUVIK_FUZZ_PRIPONA (".jpg" or ".bmp") and read through nacitajObrazok, exactly as the
// game reads its pictures. The input must either load as a picture of a size we accept or be
// refused with a TchybaObrazka naming the file; anything else (another exception, a crash, a
// sanitizer report, a hang) is a finding.
//
// A picture refused for its size must be refused from its header alone: the largest single
// allocation made while such a file is read is checked here through the sanitizer's hooks.

#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/chyba_obrazka.h"
#include "platform/nacitanie.h"

namespace {

std::string cestaVstupu;
std::filesystem::path priecinok;

// Largest allocation since the last reset; the hooks run for every malloc in the process,
// including those inside libjpeg and Qt.
volatile size_t najvacsiaAlokacia = 0;

void priAlokacii(const volatile void*, size_t velkost) {
  if (velkost > najvacsiaAlokacia) najvacsiaAlokacia = velkost;
}
void priUvolneni(const volatile void*) {}

// Besides a copy of the file, a refused header may cost libjpeg's tables and Qt's bookkeeping,
// a few KiB; at 32 bits a pixel, a picture over the limit with two rows or columns takes more
// than 64 KiB.
constexpr size_t najviacPredOdmietnutim = 64u << 10;

void upracVstup() {
  std::error_code chyba;
  std::filesystem::remove_all(priecinok, chyba);
}

[[noreturn]] void nalez(const char* co, const std::string& podrobnosti) {
  std::fprintf(stderr, "nauvik fuzz: %s: %s\n", co, podrobnosti.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  std::string vzor =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/nauvik-fuzz-XXXXXX";
  if (mkdtemp(vzor.data()) == nullptr) {
    std::perror("nauvik fuzz: mkdtemp");
    std::exit(1);
  }
  priecinok = vzor;
  cestaVstupu = (priecinok / ("vstup" NAUVIK_FUZZ_PRIPONA)).string();
  std::atexit(upracVstup);
  __sanitizer_install_malloc_and_free_hooks(priAlokacii, priUvolneni);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velkost) {
  std::FILE* f = std::fopen(cestaVstupu.c_str(), "wb");
  if (f == nullptr) nalez("cannot write the input file", cestaVstupu);
  if (velkost > 0 && std::fwrite(data, 1, velkost, f) != velkost) {
    nalez("cannot write the input file", cestaVstupu);
  }
  std::fclose(f);

  najvacsiaAlokacia = 0;
  try {
    const QImage obraz = nacitajObrazok(cestaVstupu);
    if (obraz.isNull() || obraz.width() < 1 || obraz.height() < 1 ||
        obraz.width() > najvacsiRozmerObrazka || obraz.height() > najvacsiRozmerObrazka) {
      nalez("a picture of a size we refuse was loaded",
            std::to_string(obraz.width()) + " x " + std::to_string(obraz.height()));
    }
    if (obraz.format() != QImage::Format_RGB32) nalez("a picture not in RGB32", cestaVstupu);
  } catch (const TchybaObrazka& chyba) {
    const std::string sprava = chyba.what();
    if (sprava.find(cestaVstupu) == std::string::npos) {
      nalez("an error that does not name the file", sprava);
    }
    if (sprava.find("larger than 8192") != std::string::npos &&
        najvacsiaAlokacia > najviacPredOdmietnutim + velkost) {
      nalez("an oversized picture was refused only after allocating",
            std::to_string(najvacsiaAlokacia) + " bytes");
    }
  }
  return 0;
}
