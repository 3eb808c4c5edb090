/*
 * Checks the linked list of objects: the order of its entries, the cursor that a walk moves, and
 * who frees what. A walk starts with naZaciatok() and calls dalsi() until it gives null. The
 * fixture sets up the list before a test and empties it afterwards, freeing the objects left in
 * it, while Pocitany counts living objects so that tests can tell whether one was freed.
 */
#include "scene/zoznam.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/objekt.h"

namespace {

// An object that counts how many of its kind are alive.
struct Pocitany : Tobjekt {
  // Shared by the tests in one run, so the fixture sets it back to 0.
  static inline int zive = 0;
  Pocitany() { ++zive; }
  ~Pocitany() override { --zive; }
  void pohyb() override {}
};

class ZoznamTest : public ::testing::Test {
 protected:
  ZoznamTest() {
    Pocitany::zive = 0;
    zoznam.init();
  }
  ~ZoznamTest() override {
    // Deletes whatever is still listed, so a test that adds objects from the stack must take them
    // out before it ends.
    zoznam.vyprazdni(true);
    zoznam.znic();
  }

  // Takes the list by value: the walk moves the cursor of the copy, and the caller's stays in
  // place.
  std::vector<Tobjekt*> prejdi(Tzoznam z) {
    std::vector<Tobjekt*> videne;
    z.naZaciatok();
    for (Tuzol* u = z.dalsi(); u != nullptr; u = z.dalsi()) videne.push_back(u->objekt);
    return videne;
  }

  Tzoznam zoznam;
};

}  // namespace

TEST_F(ZoznamTest, AnEmptyListEndsItsWalkAtOnce) {
  zoznam.naZaciatok();
  EXPECT_EQ(zoznam.dalsi(), nullptr);
  EXPECT_EQ(zoznam.dalsi(), nullptr);  // asking again past the end stays harmless
}

TEST_F(ZoznamTest, NewestEntryComesFirstWithItsKind) {
  auto* a = new Pocitany;
  auto* b = new Pocitany;
  auto* c = new Pocitany;
  zoznam.pridaj(a, 4);
  zoznam.pridaj(b, 7);
  zoznam.pridaj(c, 0);
  EXPECT_EQ(prejdi(zoznam), (std::vector<Tobjekt*>{c, b, a}));
  EXPECT_EQ(zoznam.hlava->dalsi->druh, 0);
  EXPECT_EQ(zoznam.hlava->dalsi->dalsi->druh, 7);
}

TEST_F(ZoznamTest, AnEntryAddedDuringAWalkIsVisitedByTheNextWalkFirst) {
  auto* a = new Pocitany;
  auto* b = new Pocitany;
  zoznam.pridaj(a, 1);
  zoznam.pridaj(b, 1);
  auto* novy = new Pocitany;
  std::vector<Tobjekt*> videne;
  zoznam.naZaciatok();
  for (Tuzol* u = zoznam.dalsi(); u != nullptr; u = zoznam.dalsi()) {
    videne.push_back(u->objekt);
    // At this moment the list becomes novy, b, a with the cursor on b, so this walk goes on to a
    // and does not meet novy.
    if (u->objekt == b) zoznam.pridaj(novy, 1);
  }
  EXPECT_EQ(videne, (std::vector<Tobjekt*>{b, a}));
  EXPECT_EQ(prejdi(zoznam).front(), novy);
}

TEST_F(ZoznamTest, ACopyWalksWithItsOwnCursor) {
  auto* a = new Pocitany;
  auto* b = new Pocitany;
  auto* c = new Pocitany;
  zoznam.pridaj(a, 1);
  zoznam.pridaj(b, 1);
  zoznam.pridaj(c, 1);
  zoznam.naZaciatok();
  ASSERT_EQ(zoznam.dalsi()->objekt, c);

  Tzoznam kopia = zoznam;
  kopia.naZaciatok();
  while (kopia.dalsi() != nullptr) {
  }
  EXPECT_EQ(zoznam.dalsi()->objekt, b);  // the original goes on where it was
  EXPECT_EQ(zoznam.dalsi()->objekt, a);
}

TEST_F(ZoznamTest, RemovingFreesTheObjectAndPutsTheCursorAtTheFront) {
  auto* a = new Pocitany;
  auto* b = new Pocitany;
  auto* c = new Pocitany;
  zoznam.pridaj(a, 1);
  zoznam.pridaj(b, 1);
  zoznam.pridaj(c, 1);
  zoznam.odober(b);
  EXPECT_EQ(Pocitany::zive, 2);
  // A removal leaves the cursor on the first entry, whereas a walk begins at hlava before it. Code
  // that removes during a walk must therefore call naZaciatok() before walking from the start
  // again.
  EXPECT_EQ(zoznam.aktualny, zoznam.hlava->dalsi);
  EXPECT_EQ(prejdi(zoznam), (std::vector<Tobjekt*>{c, a}));

  zoznam.odober(c);
  zoznam.odober(a);
  EXPECT_EQ(zoznam.aktualny, nullptr);  // empty now
}

TEST_F(ZoznamTest, RemovingAnObjectThatIsNotThereChangesNothing) {
  auto* a = new Pocitany;
  auto* b = new Pocitany;
  zoznam.pridaj(a, 1);
  zoznam.pridaj(b, 1);
  Pocitany cudzi;  // never added
  zoznam.naZaciatok();
  // The object lives on the stack, so deleting it without finding it in the list first would be an
  // error.
  zoznam.odober(&cudzi);
  EXPECT_EQ(zoznam.aktualny, zoznam.hlava);  // cursor untouched

  // Asked twice in one tick, as a harpoon that meets two fish: freed once, then passed over.
  zoznam.odober(a);
  zoznam.odober(a);  // compared by identity only, never dereferenced
  EXPECT_EQ(prejdi(zoznam), (std::vector<Tobjekt*>{b}));
  EXPECT_EQ(Pocitany::zive, 2);  // b and cudzi
}

TEST_F(ZoznamTest, EmptyingFreesObjectsOnlyWhenAsked) {
  Pocitany a, b;
  zoznam.pridaj(&a, 1);
  zoznam.pridaj(&b, 2);
  // Needed for a and b, which the fixture would otherwise try to delete. The list stays usable
  // after being emptied, as the next additions show.
  zoznam.vyprazdni(false);
  EXPECT_EQ(Pocitany::zive, 2);
  EXPECT_TRUE(prejdi(zoznam).empty());

  zoznam.pridaj(new Pocitany, 1);
  zoznam.pridaj(new Pocitany, 1);
  zoznam.vyprazdni(true);
  EXPECT_EQ(Pocitany::zive, 2);  // only a and b, on the stack
}
