// libFuzzer target for the settings file, through the desktop's own Tnastavenia: the input is
// written as $XDG_CONFIG_HOME/nauvik/nauvik.conf, read as the game reads it at start, one
// setting is changed as the player changes one, and the file is read again. A finding is a
// crash, a sanitizer report, or any of:
//   - a value read outside what the game accepts, a window place with only one coordinate, or a
//     key that does two actions;
//   - a message that is not one readable line naming the file;
//   - a sound file losing a key the game does not know, or changing another key's value, when
//     one setting is written; a damaged file not kept aside byte for byte;
//   - the settings read after the change differing from before in anything but that change.

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/nastavenia.h"
#include "spolocne_fuzz.h"

namespace {

namespace fs = std::filesystem;

fs::path priecinok;  // $XDG_CONFIG_HOME
fs::path subor;      // the settings file in it
int povodnyStderr = -1;
int64_t poradie = 0;

[[noreturn]] void nalez(const char* co, const std::string& podrobnosti) {
  dprintf(povodnyStderr, "nauvik fuzz: %s: %s\n", co, podrobnosti.c_str());
  std::abort();
}

void upracVstup() {
  std::error_code chyba;
  fs::remove_all(priecinok, chyba);
}

// Every key the file holds with its value as QSettings reads it. A key QSettings lists but
// cannot look up ("hra//x", which it reads as "hra/x") is left out: no one can read it.
std::map<QString, QVariant> vsetkyKluce() {
  QSettings s(QString::fromStdString(subor.string()), QSettings::IniFormat);
  std::map<QString, QVariant> m;
  for (const QString& k : s.allKeys()) {
    if (s.contains(k)) m[k] = s.value(k);
  }
  return m;
}

std::string ukaz(const QVariant& v) {
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(",").toStdString();
  return v.toString().toStdString();
}

std::string citajSubor(const fs::path& p) {
  std::string text;
  if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
    char kus[4096];
    for (size_t n; (n = std::fread(kus, 1, sizeof kus, f)) > 0;) text.append(kus, n);
    std::fclose(f);
  }
  return text;
}

// Runs what Tnastavenia says on stderr into a string: its lines are checked, not printed.
template <typename F>
std::string zachyt(F&& f) {
  std::fflush(stderr);
  const fs::path cesta = priecinok / "stderr";
  const int d = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (d < 0) nalez("cannot open", cesta.string());
  ::dup2(d, 2);
  ::close(d);
  f();
  std::fflush(stderr);
  ::dup2(povodnyStderr, 2);
  return citajSubor(cesta);
}

void overHlasenia(const std::string& text) {
  size_t od = 0;
  while (od < text.size()) {
    const size_t koniec = text.find('\n', od);
    if (koniec == std::string::npos) nalez("a message without its line break", text.substr(od));
    const std::string riadok = text.substr(od, koniec - od);
    od = koniec + 1;
    if (fuzz::ukazuj()) dprintf(povodnyStderr, "said: %s\n", riadok.c_str());
    if (riadok.find(subor.string()) == std::string::npos) {
      nalez("a message that does not name the file", riadok);
    }
    for (unsigned char c : riadok) {
      if ((c < 0x20 && c != '\t') || c == 0x7f) nalez("a control character in a message", riadok);
    }
  }
}

void overHodnoty(const TnastaveniaHry& n) {
  if (n.obtiaznost < 1 || n.obtiaznost > 3) nalez("a difficulty out of range", "");
  if (n.mierka < 0 || n.mierka > najvacsiaMierkaNastavenia) nalez("a scale out of range", "");
  if (n.jazyk != "sk" && n.jazyk != "en" && n.jazyk != "system") {
    nalez("an unknown language", n.jazyk);
  }
  if (n.polohaX.has_value() != n.polohaY.has_value()) nalez("half a window place", "");
  if (n.polohaX && (std::abs(*n.polohaX) > 1000000 || std::abs(*n.polohaY) > 1000000)) {
    nalez("a window place far off", "");
  }
  for (int a = 0; a < pocetAkcii; ++a)
    for (uint8_t kod : n.klavesy.akcie[a])
      if (kod != 0 && koliziaKlavesy(n.klavesy, static_cast<AkciaHraca>(a), kod)) {
        nalez("a key doing two actions", nazovKlavesy(kod));
      }
}

bool rovnake(const TnastaveniaHry& a, const TnastaveniaHry& b) {
  return a.obtiaznost == b.obtiaznost && a.prekazkySkryvaju == b.prekazkySkryvaju &&
         a.ukazFPS == b.ukazFPS && a.mierka == b.mierka && a.celaObrazovka == b.celaObrazovka &&
         a.oznamy == b.oznamy && a.pauzaKedNeaktivne == b.pauzaKedNeaktivne && a.jazyk == b.jazyk &&
         a.polohaX == b.polohaX && a.polohaY == b.polohaY && a.klavesy == b.klavesy &&
         a.navodUkazany == b.navodUkazany;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every input is written and synced to disk twice: in memory when there is no TMPDIR.
  const char* tmp = std::getenv("TMPDIR");
  if (tmp == nullptr || *tmp == '\0') tmp = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string vzor = std::string(tmp) + "/nauvik-fuzz-XXXXXX";
  if (mkdtemp(vzor.data()) == nullptr) {
    std::perror("nauvik fuzz: mkdtemp");
    std::exit(1);
  }
  priecinok = vzor;
  subor = priecinok / "nauvik" / "nauvik.conf";
  setenv("XDG_CONFIG_HOME", priecinok.c_str(), 1);
  // Qt's temporary files too.
  setenv("TMPDIR", priecinok.c_str(), 1);
  std::atexit(upracVstup);
  // The sanitizers report to the real stderr even while the game's messages are caught.
  povodnyStderr = ::dup(2);
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(povodnyStderr)));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velkost) {
  std::error_code chyba;
  fs::remove_all(subor.parent_path(), chyba);
  fs::create_directories(subor.parent_path());
  const std::string vstup(reinterpret_cast<const char*>(data), velkost);
  if (std::FILE* f = std::fopen(subor.c_str(), "wb")) {
    std::fwrite(vstup.data(), 1, vstup.size(), f);
    std::fclose(f);
  } else {
    nalez("cannot write the input file", subor.string());
  }
  // A time of its own for every input: QSettings knows a file it has read by its size and time.
  const timespec cas[2] = {{1000000000 + ++poradie, 0}, {1000000000 + poradie, 0}};
  utimensat(AT_FDCWD, subor.c_str(), cas, 0);

  Tnastavenia nastavenia;
  overHlasenia(zachyt([&] { nastavenia.nacitaj(); }));
  const TnastaveniaHry predtym = nastavenia.hodnoty();
  overHodnoty(predtym);
  const std::map<QString, QVariant> stare = vsetkyKluce();

  // The player changes the difficulty.
  const int ina = predtym.obtiaznost == 3 ? 1 : 3;
  overHlasenia(zachyt([&] { nastavenia.zapis(kluce::obtiaznost, ina); }));

  const fs::path bokom = subor.string() + ".poskodeny";
  if (fs::exists(bokom)) {
    if (citajSubor(bokom) != vstup) nalez("the damaged file was not kept as it was", "");
  } else {
    std::map<QString, QVariant> nove = vsetkyKluce();
    for (const auto& [k, v] : stare) {
      if (k == kluce::obtiaznost) continue;
      auto n = nove.find(k);
      if (n == nove.end()) nalez("a key was lost", k.toStdString());
      if (ukaz(n->second) != ukaz(v)) {
        nalez("a key's value changed", k.toStdString() + ": " + ukaz(v) + " -> " + ukaz(n->second));
      }
    }
  }

  Tnastavenia znova;
  const std::string hlasenia = zachyt([&] { znova.nacitaj(); });
  overHlasenia(hlasenia);
  // The game's own words for a damaged file (a value it quotes may say "damaged" too).
  if (hlasenia.find("settings " + subor.string() + " are damaged") != std::string::npos) {
    nalez("the file the game wrote reads as damaged", citajSubor(subor));
  }
  TnastaveniaHry ocakavane = predtym;
  ocakavane.obtiaznost = ina;
  if (!rovnake(znova.hodnoty(), ocakavane)) nalez("the settings read again differ", vstup);
  return 0;
}
