/*
 * Loads the picture catalogue while the scene is built, then makes each frame in three steps: the
 * scene is described, the description is painted, and the surface is told which parts to show
 * anew.
 */
#include "platform/scena_dx.h"

#include <QString>

#include "draw/snimka.h"
#include "platform/casovac.h"
#include "platform/maliar.h"
#include "platform/nacitanie.h"
#include "platform/obrazky.h"
#include "platform/plocha.h"

TscenaDX::TscenaDX(int32_t sirka_, int32_t vyska_, Tplocha* dxdraw_, TzoznamObrazkov* obrazky_,
                   const std::filesystem::path& priecinokObrazkov)
    : Tscena(sirka_, vyska_), dxdraw(dxdraw_), obrazky(obrazky_) {
  hraBezi = false;
  zivoty = 3;
  obrazky->pripoj(dxdraw);
  dxdraw->nastavVelkost(sirka, vyska);
  skore = 0;
  for (size_t i = 0; i < katalogObrazkov.size(); ++i) {
    const PolozkaKatalogu& p = katalogObrazkov[i];
    Tobrazok& o = obrazky->pridaj();
    o.obraz =
        nacitajObrazok((priecinokObrazkov / std::filesystem::path(p.subor).filename()).string());
    o.meno = QString::fromLatin1(p.meno);
    if (p.priehladny) o.kluc = qRgb(255, 255, 255);
    // Kept by catalogue index, so a frame is described from the sizes without the pictures
    // themselves.
    rozmery_[i] = {o.sirka(), o.vyska()};
  }
  obrazky->obnov();
}

void TscenaDX::kresli() {
  if (!dxdraw->pripravena()) return;
  TaktivnaScena aktivna(*this);
  popisSnimku(*this, rozmery_, casovac != nullptr ? casovac->fps() : 0, snimka_, textyStavu);
  // Must run before the painting, or its additions would miss this frame.
  if (nadSnimkou) nadSnimkou(snimka_);
  dxdraw->ukaz(maliar_.namaluj(snimka_, *obrazky, *dxdraw));
}
