#pragma once

#include <cstdint>

// The piranhas ahead that a piranha schools with, and which of them it swims to.

// A piranha ahead of this one, as it was when met in the walk.
struct Tsused {
  int32_t x;
  int32_t y;
  int32_t skupina;  // group label: the number of an entry
  int32_t pocet;    // members of the group labelled with this entry's number
};

constexpr int32_t maxSusedov = 20;

// Joins neighbours closer than 20 pixels, chains included, into groups and returns the
// index of the first neighbour, in the order met, of a group with the most members.
// Entries s[1..n] are numbered from 1 as their labels (skupina = own index, pocet = 1);
// index 0 is unused. 1 <= n <= maxSusedov.
int32_t najdiCiel(Tsused* s, int32_t n);

// The same, pair by pair, relabelling a whole group at each join: what najdiCiel must match.
int32_t najdiCielPoParoch(Tsused* s, int32_t n);
