#pragma once

#include <cstdint>

#include "objects/objekt.h"

class Tpoklad;

// The player's diver. Bits of stav: 0x10 carrying a treasure, 0x20 invisible, 0x40 the last
// weapon action launched a harpoon. The diver counts as invisible when bits 5 to 7 read 001.
class Thrac : public Tobjekt {
 public:
  static constexpr uint8_t nesie = 0x10;
  static constexpr uint8_t neviditelnyBit = 0x20;
  static constexpr uint8_t harpunaBit = 0x40;
  static constexpr uint8_t bezZbrane = 0x1F;  // mask that clears bits 5 to 7
  // A quarter of the oxygen: below it the diver is warned.
  static constexpr int32_t maloKysliku = 500;

  Thrac(double x, double y, double vx, double vy);
  void pohyb() override;

  // Lets go of the carried treasure, which keeps the diver's velocity.
  void pustiPoklad();
  // 0 hand, 1 invisibility toggle, 2 harpoon; anything else does nothing.
  void pouziZbran(uint8_t index);

  int32_t pocitadloZbrane = 0;  // ticks the weapon-change key has been held
  int32_t kyslik = 2000;        // oxygen, 0 to 2000
  int32_t energia = 2000;       // energy, 0 to 2000
  Tpoklad* nesenyPoklad = nullptr;  // not owned: the treasure stays in the object list
  bool akciaDrzana = false;     // this press of the action key has been handled
  int32_t neviditelnost = 0;    // invisibility charge, 0 to 400
  uint8_t zbran = 0;            // 0 hand, 1 invisibility, 2 harpoon
  bool harpunaLeti = false;     // our harpoon is still in the sea
  bool neviditelny = false;     // invisibility switched on

 private:
  void kontakty(double zrychlenie, bool zdvihnutie);
  // Reports what this move changed: invisibility, the surface crossed, oxygen running out.
  void oznamZmeny(bool bolNeviditelny, bool bolPodHladinou, int32_t bolKyslik) const;
};
