#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "objects/harpuna.h"
#include "objects/hrac.h"
#include "objects/klavesy.h"
#include "replay/prehravac.h"

// Counts the allocations of this test program by size, so a test can tell what a tick allocates.
namespace {
std::atomic<long> harpuny{0};
std::atomic<long> ine{0};
}

void* operator new(std::size_t velkost) {
  ++(velkost == sizeof(Tharpuna) ? harpuny : ine);
  if (void* p = std::malloc(velkost == 0 ? 1 : velkost)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

Prikaz klavesy(int64_t tik, uint32_t ktore) {
  Prikaz p;
  p.tik = tik;
  p.druh = Prikaz::Druh::klavesy;
  p.klavesy = ktore;
  return p;
}

}  // namespace

TEST(Alokacie, ATickAllocatesNothingButTheHarpoonsItThrows) {
  std::vector<Prikaz> prikazy;
  Prikaz level;
  level.tik = 1;
  level.druh = Prikaz::Druh::level;
  level.hodnota = 10;
  prikazy.push_back(level);
  prikazy.push_back(klavesy(2, kCtrl | kDole));  // to invisibility...
  prikazy.push_back(klavesy(3, kDole));
  prikazy.push_back(klavesy(4, kCtrl));  // ...and to the harpoon
  prikazy.push_back(klavesy(5, 0));
  // Then throw whenever possible: press and release in turn.
  for (int64_t t = 10; t < 900; t += 2) {
    prikazy.push_back(klavesy(t, kFire | (t % 200 < 100 ? kVpravo : kVlavo)));
    prikazy.push_back(klavesy(t + 1, 0));
  }
  Prehravac hra(prikazy);
  for (int i = 0; i < 300; ++i) hra.tik();  // warm up: a harpoon has come and gone
  ASSERT_EQ(hra.scena().hrac->zbran, 2);

  const long harpunyPred = harpuny.load();
  const long inePred = ine.load();
  for (int i = 0; i < 500; ++i) hra.tik();
  EXPECT_EQ(hra.scena().level, 10) << "the level must not change during the count";
  EXPECT_GT(harpuny.load() - harpunyPred, 5);
  EXPECT_EQ(ine.load() - inePred, 0);
}
