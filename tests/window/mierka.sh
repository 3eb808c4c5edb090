#!/usr/bin/env bash
# Whole-number scaling on a 3840 x 2160 screen: a paused frame shown at 1x, then at 2x and 3x
# from Nastavenia > Velkost, every game pixel an exact s x s block of the 1x frame; F11 fills
# the screen with the largest block centred on black, and F11 again brings the window back.
OBRAZOVKA=3840x2160
source "$(dirname "$0")/lib.sh"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
klavesy Escape  # paused: the back buffer holds this frame from now on
sleep 0.5
jeden=$(snimka jeden)
MENU1=$MENU

velkost() {  # velkost S: Nastavenia > Velkost (the fourth item) > Sx (after Auto), by the keyboard
  local xm i
  xm=$(x_menu 2)
  klik "$xm" $((HORE + MENU1 / 2))
  sleep 0.5
  xdotool key Down Down Down Down Right
  sleep 0.3
  for ((i = 0; i < $1; i++)); do xdotool key Down; done  # past Auto to Sx
  xdotool key Return
  sleep 1
}
blok() {  # sets BX BY BS: the playfield block on screen, from the client area under the menu
  rozmery "$OKNO"
  local vyska=$((OH - ${1:-$MENU1}))
  BS=$((OW / 640))
  [ $((vyska / 480)) -lt "$BS" ] && BS=$((vyska / 480))
  BX=$((OX + (OW - 640 * BS) / 2))
  BY=$((OY + ${1:-$MENU1} + (vyska - 480 * BS) / 2))
}

for s in 2 3; do
  velkost "$s"
  blok
  over test "$BS" = "$s" -- "Velkost ${s}x: the playfield is shown at scale $s (${OW}x$OH)"
  over test "$OW" = $((640 * s)) -- "the window is ${s}x wide: $OW"
  snimka "blok$s" "$((640 * s))x$((480 * s))+$BX+$BY" >/dev/null
  convert "$jeden" -sample "$((100 * s))%" "$PRACA/vzor$s.png"
  over rovnake "$PRACA/blok$s.png" "$PRACA/vzor$s.png" -- \
    "at ${s}x every pixel is an exact ${s}x$s block of the 1x frame"
done

klavesy F11
sleep 1.5
rozmery "$OKNO"
over test "${OW}x$OH" = 3840x2160 -- "F11: the window covers the screen (${OW}x$OH)"
cela=$(snimka cela 3840x2160+0+0)
convert "$jeden" -sample 400% "$PRACA/vzor4.png"
convert "$cela" -crop 2560x1920+640+120 +repage "$PRACA/blok4.png"
over rovnake "$PRACA/blok4.png" "$PRACA/vzor4.png" -- "fullscreen: the frame at 4x, centred"
# (Counted in halves: a count of a million or more prints in exponent form.)
over test "$(pocet_farby "$cela" black 640x1080+0+0)$(pocet_farby "$cela" black 640x1080+0+1080)" \
  = "691200691200" -- "black to the left"
over test "$(pocet_farby "$cela" black 640x1080+3200+0)$(pocet_farby "$cela" black 640x1080+3200+1080)" \
  = "691200691200" -- "black to the right"
over test "$(pocet_farby "$cela" black 2560x120+640+0)" = $((2560 * 120)) -- "black above"
over test "$(pocet_farby "$cela" black 2560x120+640+2040)" = $((2560 * 120)) -- "black below"

klavesy F11
sleep 1.5
blok
over test "$BS" = 3 -- "F11 again: the window is back at 3x (${OW}x$OH)"
over grep -q '^celaObrazovka=false' "$NASTAVENIA" -- "fullscreen off is remembered"
over grep -q '^mierka=3' "$NASTAVENIA" -- "the scale chosen is remembered"

# A high-density screen (Qt's pixel ratio 2): at scale 2 the window is 640 x 480 logical pixels
# and every game pixel is a 2 x 2 block of physical pixels, none smoothed.
klavesy ctrl+x
cakaj_na_koniec 10 || zle "the game did not end"
nastavenia '[obrazovka]' 'mierka=2' 'oznamy=false'
QT_SCALE_FACTOR=2 spusti_hru
sleep 2
klavesy Escape
sleep 0.5
rozmery "$OKNO"
over test "$OW" = 1280 -- "pixel ratio 2, scale 2: the window is 1280 physical pixels wide ($OW)"
snimka hustota "1280x960+$OX+$((OY + OH - 960))" >/dev/null
convert "$PRACA/hustota.png" -sample 640x480 -sample 1280x960 "$PRACA/hustota_bloky.png"
over rovnake "$PRACA/hustota.png" "$PRACA/hustota_bloky.png" -- \
  "pixel ratio 2: every game pixel is a whole 2 x 2 block of physical pixels"

koniec_testu
