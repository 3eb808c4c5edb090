#pragma once

#include <cmath>
#include <cstdint>

#include "objects/objekt.h"

// The steps every fish kind takes the same way in its tick: where the diver is, the pushes
// away from fish, rocks and the diver, whether a rock hides the diver, cruising, and the
// closing facing, edge and motion steps. Each kind's pohyb strings them together in its order.

// Offset to the diver in whole pixels (never 0, so the line-of-sight divisor is at least 2)
// and the rounded squared distance D (at least 1, so it can divide).
struct TsmerKHracovi {
  double dx;
  double dy;
  int32_t D;
};
TsmerKHracovi kHracovi(const Tobjekt& ryba);

// The push a fish collects during one tick, added to its velocity at the end.
struct Ttlak {
  double x = 0;
  double y = 0;
};

// How far apart the centres of this fish and another fish can be with a push between them:
// twice the sum of their radii, for the largest radius among the fish; the same for a rock.
int32_t dosahOdpudzovania(const Tobjekt& ryba);
int32_t dosahOdSkal(const Tobjekt& ryba);

// Another fish o, at rounded squared distance d, pushes the fish away when close. Inline: a
// fish asks it of every fish near it.
inline void odpudzujOdRyby(Ttlak& tlak, const Tobjekt& ryba, const Tobjekt& o, int32_t d) {
  const int32_t r = o.polomer + ryba.polomer;
  if (d >= 4 * (r * r)) return;
  if (d < 25) d = 25;
  const double sila = static_cast<double>(15 * o.polomer) / d;
  const double odmocnina = std::sqrt(static_cast<double>(d));
  tlak.x += (ryba.x - o.x) * sila / odmocnina;
  tlak.y += (ryba.y - o.y) * sila / odmocnina;
}

// A rock o, at rounded squared distance d, pushes harder the bigger both are.
void odpudzujOdSkaly(Ttlak& tlak, const Tobjekt& ryba, const Tobjekt& o, int32_t d);
// Harmless fish dart away from a diver closer than 60 pixels, visible or not.
void utecOdHraca(Ttlak& tlak, const Tobjekt& ryba, const TsmerKHracovi& k);

// True when the rock's centre lies strictly between fish and diver and closer to the line
// between them than its radius: each is then hidden from the other.
bool skalaZakryva(const Tobjekt& ryba, const TsmerKHracovi& k, const Tobjekt& skala);

// A rock pushes a harmless fish away and, standing between it and the diver, hides it.
void obplavajSkalu(Ttlak& tlak, Tobjekt& ryba, const TsmerKHracovi& k, const Tobjekt& skala);

// Cruise at speed s in the current horizontal direction (a vx of exactly 0 stays 0); below
// the surface the fish stops rising or sinking.
void plavaj(Tobjekt& ryba, double s);

// Facing, wrap-around at the sides, bounces at the bottom and the surface, then motion with
// the push and the fish's own drift.
void dokonciTah(Tobjekt& ryba, const Ttlak& tlak, double posun);
