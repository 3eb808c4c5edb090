// The game controllers' table: what each button and the stick hold, the commands given once a
// press, and the keys the diver reads from the keys held.

#include "session/tlacidla_ovladaca.h"

#include <gtest/gtest.h>

#include <string>

#include "objects/klavesy.h"
#include "session/virtualne_kody.h"

namespace {

// Finds a button's place in the table by its name and action together, because neither is enough
// alone: the d-pad has one name for several directions, and both B and X change the weapon. A miss
// marks the test as failed but returns 0, so the caller goes on with a valid index.
int miesto(const std::string& meno, AkciaHraca akcia) {
  for (int i = 0; i < pocetTlacidielOvladaca; ++i)
    if (tlacidlaOvladaca[i].meno == meno && tlacidlaOvladaca[i].akcia == akcia) return i;
  ADD_FAILURE() << "no button " << meno;
  return 0;
}

// Builds a controller's state with the given buttons down. The numbers are places in the table, as
// miesto returns them, and not the button numbers of a browser or SDL. The stick rests at 0, 0,
// and a negative y is up.
StavOvladaca stlacene(std::initializer_list<int> tlacidla, double x = 0, double y = 0) {
  StavOvladaca s;
  for (int t : tlacidla) s.tlacidla.set(t);
  s.x = x;
  s.y = y;
  return s;
}

TEST(TlacidlaOvladaca, each_button_and_the_stick_hold_the_keys_of_their_action) {
  const int a = miesto("A", AkciaHraca::zbran);
  const int b = miesto("B", AkciaHraca::zmenaZbrane);
  const int x = miesto("X", AkciaHraca::zmenaZbrane);
  const int hore = miesto("smerovy kriz", AkciaHraca::hore);
  const int vpravo = miesto("smerovy kriz", AkciaHraca::vpravo);
  // About 0.366, just beyond the threshold the table's rows test separately.
  const double tesne = 12001.0 / 32767.0;
  struct Pripad {
    const char* co;
    StavOvladaca stav;
    uint32_t bity;
  };
  // The threshold itself still counts as rest, so a direction needs strictly more than prahPacky.
  // A signed 16-bit axis reaches -32768, which divided by 32767 falls slightly below -1 and must
  // still read as fully left. In the last row button and stick ask for the same direction and give
  // its one bit.
  const Pripad pripady[] = {
      {"nothing", stlacene({}), 0},
      {"A uses the weapon", stlacene({a}), kFire},
      {"B changes the weapon", stlacene({b}), kCtrl},
      {"X changes the weapon", stlacene({x}), kCtrl},
      {"the d-pad up and right", stlacene({hore, vpravo}), kHore | kVpravo},
      {"the stick just past a third, right and up", stlacene({}, tesne, -tesne), kVpravo | kHore},
      {"the stick just past a third, left and down", stlacene({}, -tesne, tesne), kVlavo | kDole},
      {"the stick at the threshold holds nothing", stlacene({}, prahPacky, -prahPacky), 0},
      {"the stick at its ends", stlacene({}, -32768.0 / 32767, 1), kVlavo | kDole},
      {"the d-pad and the stick together", stlacene({vpravo}, 1, 0), kVpravo},
  };
  for (const Pripad& p : pripady) {
    // A new reader for each row, since a reader remembers which buttons the reading before had
    // down.
    TcitacOvladacov citac;
    EXPECT_EQ(citac.citaj({p.stav}).bity, p.bity) << p.co;
  }
  // The page's standard mapping and SDL name the same buttons: A, B, X by the same numbers,
  // Start and Back and the d-pad each where its API has them.
  EXPECT_EQ(tlacidlaOvladaca[b].standard, 1);
  EXPECT_EQ(tlacidlaOvladaca[x].standard, 2);
  EXPECT_EQ(tlacidlaOvladaca[miesto("START", AkciaHraca::pauza)].standard, 9);
  EXPECT_EQ(tlacidlaOvladaca[miesto("BACK", AkciaHraca::novaHra)].standard, 8);
  EXPECT_EQ(tlacidlaOvladaca[hore].standard, 12);
}

// A command comes from a button going down between two readings, while the diver's bits follow
// what is held in the current one.
TEST(TlacidlaOvladaca, start_and_back_are_commands_once_a_press_on_any_controller) {
  const int start = miesto("START", AkciaHraca::pauza);
  const int back = miesto("BACK", AkciaHraca::novaHra);
  const int a = miesto("A", AkciaHraca::zbran);
  using Akcie = std::vector<AkciaHraca>;
  struct Krok {
    std::vector<StavOvladaca> ovladace;
    // Commands in the order they must be reported; the vectors compare place by place, so pause
    // comes before new game when both go down at once.
    Akcie stlacene;
    uint32_t bity;
  };
  // The steps build on each other and cannot be reordered. In the last two, Back goes down on the
  // second controller and gives a new game; then the first controller presses it as well, but Back
  // was already held somewhere, so no second command comes.
  const Krok kroky[] = {
      {{stlacene({start})}, {AkciaHraca::pauza}, 0},
      {{stlacene({start})}, {}, 0},  // held: no second pause
      {{stlacene({start, a})}, {}, kFire},
      {{stlacene({})}, {}, 0},
      {{stlacene({start, back})}, {AkciaHraca::pauza, AkciaHraca::novaHra}, 0},
      {{}, {}, 0},  // unplugged: everything let go
      {{stlacene({a}), stlacene({back})}, {AkciaHraca::novaHra}, kFire},
      {{stlacene({back}), stlacene({back})}, {}, 0},
  };
  // One reader serves all the steps, as its memory of the last reading is what is tested.
  TcitacOvladacov citac;
  int i = 0;
  for (const Krok& k : kroky) {
    const TcitacOvladacov::Citanie c = citac.citaj(k.ovladace);
    EXPECT_EQ(c.stlacene, k.stlacene) << "reading " << i;
    EXPECT_EQ(c.bity, k.bity) << "reading " << i;
    ++i;
  }
}

// Turns the set of held keys into the bits the diver reads, first with the default bindings and
// then with one changed.
TEST(KlavesyHraca, the_keys_held_give_the_bits_of_their_actions_and_the_commands_none) {
  const TklavesyHraca k = TklavesyHraca::predvolene();
  struct Pripad {
    std::vector<uint8_t> drzane;
    uint32_t bity;
  };
  // K and numpad 8 are both bound to up and give one bit between them. Esc and F2 belong to
  // commands, so holding them adds no bits.
  const Pripad pripady[] = {
      {{}, 0},
      {{vk::hore}, kHore},
      {{vk::pismenoK, vk::numericka0 + 8}, kHore},
      {{vk::pismenoJ, vk::numericka0 + 4, vk::vpravo}, kDole | kVlavo | kVpravo},
      {{vk::medzera}, kFire},
      {{vk::pismenoZ, vk::ctrl}, kFire | kCtrl},
      {{vk::esc, vk::f2, 'W', vk::pismenoX}, 0},
  };
  for (const Pripad& p : pripady) {
    // One place for every value of a uint8_t, so no key code can fall outside the set.
    std::bitset<256> drzane;
    for (uint8_t kod : p.drzane) drzane.set(kod);
    EXPECT_EQ(bityKlaves(k, drzane), p.bity) << drzane.count() << " keys";
  }
  TklavesyHraca vlastne = k;
  // W gave no bit in the last row above; bound to the weapon change it must give kCtrl and nothing
  // else.
  vlastne[AkciaHraca::zmenaZbrane] = {'W', 0, 0};
  std::bitset<256> drzane;
  drzane.set('W');
  EXPECT_EQ(bityKlaves(vlastne, drzane), kCtrl) << "the player's own keys";
}

}  // namespace
