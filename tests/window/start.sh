#!/usr/bin/env bash
# The program opens on the demonstration, and every start builds the same level.
source "$(dirname "$0")/lib.sh"
spusti_x

zaciatok() {  # zaciatok NAME: starts the game, pauses it as soon as it draws, keeps the frame
  spusti_hru
  cakaj 20 hladina_biela || zle "$1: no frame drawn"
  klavesy Escape
  sleep 0.3
  snimka "$1" >/dev/null
  klavesy ctrl+x
  cakaj_na_koniec 10 || zle "$1: did not end"
}

zaciatok prvy
zaciatok druhy
prvy=$PRACA/prvy.png
druhy=$PRACA/druhy.png

over test "$(pocet_farby "$prvy" white 640x1+0+100)" = 640 -- "the water surface is the white row 100"
over test "$(pocet_farby "$prvy" white 102x1+59+9)" -lt 102 -- "no status display: no energy frame"
over test "$(pocet_farby "$prvy" red 200x40+220+20)" = 0 -- "no status display: no red score"
over test -z "$(hrac "$prvy")" -- "the diver waits off the playfield"
over test "$(pocet_farby "$prvy" '#008000' 640x379+0+101)" -gt 1000 -- "rocks under the surface"

# The rocks are drawn last and never move, so they are the level as it was built; the fish
# and the boat have moved on by a tick count that differs from start to start.
skaly "$prvy" "$PRACA/skaly1.png"
skaly "$druhy" "$PRACA/skaly2.png"
over rovnake "$PRACA/skaly1.png" "$PRACA/skaly2.png" -- "two starts build the same rocks"
over test "$(pocet_farby "$druhy" white 640x1+0+100)" = 640 -- "the second start draws the surface too"

koniec_testu
