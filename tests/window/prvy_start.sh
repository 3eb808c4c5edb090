#!/usr/bin/env bash
# A first start (no settings file) on the screen OBRAZOVKA (WxH) opens at scale MIERKA, the
# largest whose window fits, wholly on the screen; the window's place is remembered and the
# next start opens there.
: "${OBRAZOVKA:?screen size WxH}" "${MIERKA:?the scale expected}"
source "$(dirname "$0")/lib.sh"
rm -f "$NASTAVENIA"
spusti_x
spusti_hru

na_obrazovke() {  # the window with its frame lies wholly on the screen
  local ramik l r t b
  ramik=$(xprop -id "$OKNO" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"$ramik"
  rozmery "$OKNO"
  [ $((OX - l)) -ge 0 ] && [ $((OY - t)) -ge 0 ] &&
    [ $((OX + OW + r)) -le "${OBRAZOVKA%x*}" ] && [ $((OY + OH + b)) -le "${OBRAZOVKA#*x}" ]
}

sleep 1
rozmery "$OKNO"
over test "$OW" = $((640 * MIERKA)) -- "on $OBRAZOVKA the first start takes scale $MIERKA (${OW}x$OH)"
menu=$((OH - 480 * MIERKA))
over test "$menu" -gt 0 -a "$menu" -lt 40 -- "$((480 * MIERKA)) rows of playfield under the menu bar ($menu)"
over na_obrazovke -- "the window lies wholly on the screen (at $OX,$OY)"
kde="$OX,$OY"
klavesy ctrl+x
cakaj_na_koniec 10 || zle "the game did not end"
over grep -q '^x=' "$NASTAVENIA" -- "its place is remembered"

spusti_hru
sleep 1
rozmery "$OKNO"
over test "$OX,$OY" = "$kde" -- "the next start opens at the same place ($OX,$OY)"
over test "$OW" = $((640 * MIERKA)) -- "and the same scale"

koniec_testu
