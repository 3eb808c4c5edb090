// The sound's side in WebAssembly: the desktop's choice of sounds (TvyberZvukov) after every
// tick. The page decodes the files, tells each effect's length, and plays what was chosen.

#include "web/zvuk.h"

#include <emscripten/bind.h>

#include <array>
#include <cstdint>
#include <vector>

#include "objects/hrac.h"
#include "scene/scena.h"
#include "session/vyber_zvukov.h"

using emscripten::val;

namespace {

constexpr int maxKopii = 2;  // as on the desktop
// The page reads the list after every frame; what a page that stopped reading leaves is
// dropped from the front, a sound that late is no use.
constexpr size_t najviacCakajucich = 256;

struct Zvuk {
  std::array<int32_t, pocetEfektov> dlzky{};
  TvyberZvukov vyber{dlzky, maxKopii};
  std::vector<uint8_t> cakajuce;  // chosen since the page last asked
  bool podVodou = false;
};

Zvuk& zvuk() {
  static Zvuk z;
  return z;
}

}  // namespace

void zvukPoTiku(const Tscena& scena) {
  Zvuk& z = zvuk();
  const TvyberZvukov::Tik& tik = z.vyber.poTiku(scena.udalosti(), scena.hraBezi,
                                                scena.hrac != nullptr ? scena.hrac->kyslik : -1);
  for (Efekt efekt : tik.spusti) z.cakajuce.push_back(static_cast<uint8_t>(efekt));
  if (z.cakajuce.size() > najviacCakajucich) {
    z.cakajuce.erase(z.cakajuce.begin(), z.cakajuce.end() - najviacCakajucich);
  }
  z.podVodou = tik.podVodou;
}

namespace {

// The file of every effect under sounds/, by number.
val zvukSubory() {
  val v = val::array();
  for (int i = 0; i < pocetEfektov; ++i)
    v.call<void>("push", std::string(suborEfektu(static_cast<Efekt>(i))));
  return v;
}

// Effect i lasts this many ticks (0 when it could not be decoded): no more than two copies of
// one effect sound together. Given once the page has decoded the files, which may be after the
// first ticks: the choice starts afresh then, in the demonstration, which is silent anyway.
void zvukDlzka(int i, int tiky) {
  if (i < 0 || i >= pocetEfektov) return;
  Zvuk& z = zvuk();
  z.dlzky[static_cast<size_t>(i)] = tiky;
  z.vyber = TvyberZvukov(z.dlzky, maxKopii);
}

// The effects chosen since the last call, by number.
val zvuky() {
  Zvuk& z = zvuk();
  val v = val::array();
  for (uint8_t e : z.cakajuce) v.call<void>("push", static_cast<int>(e));
  z.cakajuce.clear();
  return v;
}

// While the diver is under water in a game: the time of the sea's quiet loop.
bool podVodou() {
  return zvuk().podVodou;
}

}  // namespace

EMSCRIPTEN_BINDINGS(zvuk) {
  emscripten::function("zvukSubory", &zvukSubory);
  emscripten::function("zvukDlzka", &zvukDlzka);
  emscripten::function("zvuky", &zvuky);
  emscripten::function("podVodou", &podVodou);
}
