/*
 * Turns game events into timed notices and draws those still running. poTiku counts three timers
 * down and restarts them from the tick's events, keeping the numbers to show; pridajDo only reads
 * this state and appends panels and texts to the frame. A notice shows while its timer is above
 * zero. Later items cover earlier ones, so each panel goes in before its words.
 */
#include "draw/oznamy.h"

#include <algorithm>

#include "draw/pismo.h"

namespace {

// Dark blue panels with a white edge: white letters read on the sky and in the water alike.
constexpr popis::Farba panel = 0x00205A;
constexpr popis::Farba zlta = 0xFFD800;

popis::Text naStred(std::string text, int32_t y, int32_t vyska, popis::Farba farba) {
  // x 320 is the middle of the 640-pixel frame.
  return {.text = std::move(text),
          .pismo = "Arial",
          .vyska = vyska,
          .farba = farba,
          .x = 320,
          .y = y,
          .zarovnanie = popis::Zarovnanie::naStred};
}

popis::Obdlznik tabula(int32_t l, int32_t t, int32_t r, int32_t b) {
  return {.l = l, .t = t, .r = r, .b = b, .obrys = biela, .vyplnit = true, .vypln = panel};
}

}  // namespace

void Toznamy::poTiku(const Udalosti& udalosti) {
  // Counted down before the events are read, so a notice started now keeps its full count: 133 for
  // a level.
  levelTiky_ = std::max(0, levelTiky_ - 1);
  stratyTiky_ = std::max(0, stratyTiky_ - 1);
  koniecHry_ = std::max(0, koniecHry_ - 1);
  for (const Udalost& u : udalosti) {
    switch (u.druh) {
      case Udalost::Druh::novaHra:
        level_ = 1;
        levelTiky_ = tikyLevelu;
        koniecHry_ = 0;
        break;
      case Udalost::Druh::levelHotovy:
        // The event carries the finished level: after 3 the notice reads 4.
        level_ = u.hodnota + 1;
        levelTiky_ = tikyLevelu;
        break;
      case Udalost::Druh::strataZivota:
        if (u.hodnota > 0) stratyTiky_ = tikyStratyZivota;
        break;
      case Udalost::Druh::koniecHry:
        koniecLevel_ = u.hodnota;
        koniecSkore_ = u.hodnota2;
        koniecHry_ = tikyKoncaHry;
        // The game-over panel covers the area of both other notices, so they end here.
        levelTiky_ = 0;
        stratyTiky_ = 0;
        break;
      default:
        break;
    }
  }
}

void Toznamy::pridajDo(TpopisSnimky& snimka, bool pauza) const {
  if (levelTiky_ > 0) {
    snimka.pridaj(tabula(230, 190, 410, 236));
    snimka.pridaj(naStred(texty.level + " " + std::to_string(level_), 199, pismo20, biela));
  }
  if (stratyTiky_ > 0) {
    snimka.pridaj(tabula(220, 250, 420, 282));
    snimka.pridaj(naStred(texty.strataZivota, 256, pismo15, zlta));
  }
  if (koniecHry_ > 0) {
    snimka.pridaj(tabula(190, 170, 450, 300));
    snimka.pridaj(naStred(texty.koniecHry, 182, pismo20 + 6, cervena));
    snimka.pridaj(naStred(texty.skore + ": " + std::to_string(koniecSkore_), 228, pismo15, biela));
    snimka.pridaj(naStred(texty.level + ": " + std::to_string(koniecLevel_), 258, pismo15, biela));
  }
  if (sleduje_ && !texty.zaznam.empty()) {
    // Bottom left, clear of the status display: the player's keys do nothing meanwhile.
    snimka.pridaj(popis::Text{
        .text = texty.zaznam + (popisZaznamu_.empty() ? "" : "  " + popisZaznamu_) + " ",
        .pismo = "Arial",
        .vyska = pismo10,
        .farba = zlta,
        .x = 6,
        .y = 458,
        .vyplnit = true,
        .vypln = panel});
  }
  if (pauza) {
    // Starts at row 300, just below the game-over panel, whose last row is 299.
    snimka.pridaj(tabula(260, 300, 380, 336));
    snimka.pridaj(naStred(texty.pauza, 306, pismo20, zlta));
  }
}
