#pragma once

#include <cstdint>

class Tmriezka;
class Tobjekt;

// One entry of the object list.
struct Tuzol {
  uint8_t druh = 0;
  Tobjekt* objekt = nullptr;
  Tuzol* dalsi = nullptr;

  // Kept by the grid of the scene's list (scene/mriezka.h).
  uint32_t cislo = 0;   // a newer entry has a higher number
  int32_t bunka = -1;   // bucket of the grid
  uint32_t miesto = 0;  // place in the row of cells its bucket is in
  // A walker's own hint for its next walk: below which number its look ahead can wait (see
  // Tokolie::hladajAjVpredu). Any value gives the same walk.
  uint32_t prahVpredu = 0;
};

// The object list: a singly linked chain behind a sentinel, newest entry first, with its own
// cursor. A copy shares the chain but has a cursor of its own, so an object can walk the list
// while the scene's walk over the same list is still in progress.
//
// Copies are views for walking: they own nothing and never add or remove. The list that init()
// made is freed by its owner with vyprazdni() and then znic(). Freed entries are kept for reuse,
// so a tick that only queues and removes objects allocates nothing.
class Tzoznam {
 public:
  // Makes the sentinel; the list is empty. New entries are kept in the grid mriezka, if any,
  // until they are removed.
  void init(Tmriezka* mriezka = nullptr);
  // Frees the sentinel of an emptied list, and the entries kept for reuse.
  void znic();

  void naZaciatok() { aktualny = hlava; }
  // The next entry, or none at the end of the walk.
  Tuzol* dalsi() {
    if (aktualny != nullptr) aktualny = aktualny->dalsi;
    return aktualny;
  }

  // Adds an entry at the front; a walk in progress does not reach it.
  void pridaj(Tobjekt* objekt, uint8_t druh);
  // Removes the entry of this very object and frees the object. An object that is not in the
  // list changes nothing.
  void odober(Tobjekt* objekt);
  // Removes every entry, newest first; with uvolnit also frees their objects.
  void vyprazdni(bool uvolnit);

  Tmriezka* mriezka() const { return mriezka_; }
  // The largest radius among the entries the grid places by position, rocks aside, and among
  // the rocks it places so (0 without a grid).
  int32_t najvacsiPolomer() const;
  int32_t najvacsiPolomerSkaly() const;
  int32_t najvacsiPolomerRyby() const;

  Tuzol* hlava = nullptr;     // the sentinel; the first entry is hlava->dalsi
  Tuzol* aktualny = nullptr;  // the cursor

 private:
  Tuzol* novyUzol();
  void vrat(Tuzol* uzol);  // keeps the node for the next pridaj

  Tmriezka* mriezka_ = nullptr;
  Tuzol* volne_ = nullptr;  // chain of nodes ready for reuse
};
