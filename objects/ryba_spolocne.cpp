#include "objects/ryba_spolocne.h"

#include <cmath>
#include <cstdlib>

#include "objects/geometria.h"
#include "objects/hrac.h"
#include "objects/konstanty.h"
#include "objects/nahoda.h"
#include "scene/scena.h"

// The arithmetic below keeps the written order of operations: replays must match bit for bit.

TsmerKHracovi kHracovi(const Tobjekt& ryba) {
  const Thrac& h = *scena->hrac;
  TsmerKHracovi k;
  k.dx = zaokruhli(h.x - ryba.x);
  k.dy = zaokruhli(h.y - ryba.y);
  if (k.dx == 0) k.dx = 1;
  if (k.dy == 0) k.dy = 1;
  k.D = vzdialenost2(h.x, h.y, ryba.x, ryba.y);
  if (k.D < 1) k.D = 1;
  return k;
}

int32_t dosahOdpudzovania(const Tobjekt& ryba) {
  return 2 * (scena->objekty.najvacsiPolomerRyby() + std::abs(ryba.polomer));
}

int32_t dosahOdSkal(const Tobjekt& ryba) {
  return 2 * (scena->objekty.najvacsiPolomerSkaly() + std::abs(ryba.polomer));
}

void odpudzujOdSkaly(Ttlak& tlak, const Tobjekt& ryba, const Tobjekt& o, int32_t d) {
  const int32_t r = o.polomer + ryba.polomer;
  if (d >= 4 * (r * r)) return;
  if (d < 1) d = 1;
  const double sila = static_cast<double>(15 * o.polomer * ryba.polomer) / d;
  const double odmocnina = std::sqrt(static_cast<double>(d));
  tlak.x += (ryba.x - o.x) * sila / odmocnina;
  tlak.y += (ryba.y - o.y) * sila / odmocnina;
}

void utecOdHraca(Ttlak& tlak, const Tobjekt& ryba, const TsmerKHracovi& k) {
  const int32_t r = ryba.polomer + 10;
  if (k.D >= 16 * (r * r)) return;
  const Thrac& h = *scena->hrac;
  const double sila = static_cast<double>(200 * ryba.polomer) / k.D;
  const double odmocnina = std::sqrt(static_cast<double>(k.D));
  tlak.x += (ryba.x - h.x) * sila / odmocnina;
  tlak.y += (ryba.y - h.y) * sila / odmocnina;
}

bool skalaZakryva(const Tobjekt& ryba, const TsmerKHracovi& k, const Tobjekt& skala) {
  // Where the rock's centre falls along the line from the fish (0) to the diver (1).
  const double t =
      ((skala.x - ryba.x) * k.dx + (skala.y - ryba.y) * k.dy) / (k.dx * k.dx + k.dy * k.dy);
  if (!(0 < t && t < 1)) return false;
  const int32_t e = vzdialenost2(skala.x, skala.y, ryba.x + t * k.dx, ryba.y + t * k.dy);
  return e < skala.polomer * skala.polomer;
}

void obplavajSkalu(Ttlak& tlak, Tobjekt& ryba, const TsmerKHracovi& k, const Tobjekt& skala) {
  odpudzujOdSkaly(tlak, ryba, skala, vzdialenost2(ryba.x, ryba.y, skala.x, skala.y));
  if (ryba.viditelny && skalaZakryva(ryba, k, skala)) ryba.viditelny = false;
}

void plavaj(Tobjekt& ryba, double s) {
  if (ryba.vx > 0) ryba.vx = s;
  if (ryba.vx < 0) ryba.vx = -s;
  if (ryba.y - ryba.polomer > hladina) ryba.vy = 0;
}

void dokonciTah(Tobjekt& ryba, const Ttlak& tlak, double posun) {
  // A dead band keeps a fish that barely moves sideways from flipping back and forth.
  if (ryba.vx > 0.25) ryba.smer = true;
  if (ryba.vx < -0.25) ryba.smer = false;

  const int32_t p = ryba.polomer;
  const int32_t sirka = scena->sirka;
  const int32_t vyska = scena->vyska;
  // Out at one side, back at the other at a new depth; the new depth is drawn first.
  if (ryba.x > sirka + 50 + 2 * p) {
    ryba.y = nahoda(vyska);
    ryba.x = -49 - 2 * p;
  }
  if (ryba.x < -50 - 2 * p) {
    ryba.y = nahoda(vyska);
    ryba.x = sirka + 49 + 2 * p;
  }
  if (ryba.y + p > vyska) {
    ryba.y = vyska - p - 1;
    ryba.vy = -ryba.vy;
  }
  if (ryba.y - p < hladina) {
    ryba.y = hladina + p + 1;
    ryba.vy = -ryba.vy;
  }

  ryba.vx = ryba.vx + tlak.x + posun;
  ryba.vy = ryba.vy + tlak.y;
  ryba.x = ryba.x + ryba.vx;
  ryba.y = ryba.y + ryba.vy;
}
