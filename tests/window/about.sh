#!/usr/bin/env bash
# The About window: opened from the menu while a game runs, its text, OK, reopening, the keys
# the game reads meanwhile; then the main window's close button ends the program.
source "$(dirname "$0")/lib.sh"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

about_otvorene() { ABOUT=$(okno_s_nazvom '^About$' | head -n1); [ -n "$ABOUT" ]; }
about_zavrete() { [ -z "$(okno_s_nazvom '^About$')" ]; }
otvor_about() {  # "pomoc", then its one item "O Hre"
  local xm zaklad rm
  xm=$(x_menu 3)
  rm=200x60+$((xm - 40))+$((HORE + MENU))
  zaklad=$(snimka pomoc_pred "$rm")
  klik "$xm" $((HORE + MENU / 2))
  cakaj 5 rozne_od "$zaklad" "$rm" || zle "the menu pomoc did not open"
  klik "$xm" $((HORE + MENU + 12))
  cakaj 10 about_otvorene
}
rozne_od() { rozne "$1" "$(snimka x "$2")"; }
schranka() {  # the help box's whole text through the clipboard, into a file
  rozmery "$ABOUT"
  klik $((OX + 100)) $((OY + 100))  # the focus stays on OK after OK was clicked
  xdotool key --delay 30 ctrl+a ctrl+c
  sleep 0.3
  timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null || true
  xdotool key ctrl+End
}

# A game, the diver under water and swimming right with Right held down.
klavesy F2
sleep 0.3
xdotool windowactivate --sync "$OKNO"
xdotool keydown Down
sleep 0.5
xdotool keyup Down
xdotool keydown Right
sleep 0.5

if otvor_about; then dobre "O Hre opens the About window"; else
  zle "O Hre opens the About window"
  koniec_testu
fi
rozmery "$ABOUT"
over test "${OW}x$OH" = 528x486 -- "its client area is 528 x 486 (${OW}x$OH)"
# Centred on the screen (2560 x 1200) with its frame, give or take the title bar.
over test $((OX + OW / 2)) -ge 1270 -a $((OX + OW / 2)) -le 1290 -- "centred across ($OX)"
over test $((OY + OH / 2)) -ge 590 -a $((OY + OH / 2)) -le 630 -- "centred down ($OY)"

# Right is still held, but the game reads it as released: the drift slows by itself.
read -r xa _ <<<"$(hrac "$(snimka d0)")"
sleep 1
read -r xb _ <<<"$(hrac "$(snimka d1)")"
sleep 1
read -r xc _ <<<"$(hrac "$(snimka d2)")"
xdotool keyup Right
over test $((xc - xb)) -lt $(((xb - xa) * 8 / 10)) -- \
  "while About is active Right reads as released: the diver slows ($xa, $xb, $xc)"
over rozne "$PRACA/d0.png" "$PRACA/d1.png" -- "the game keeps running behind the About window"

a=$(snimka about "${OW}x$OH+$OX+$OY")
over test "$(pocet_farby "$a" black 505x300+12+20)" -gt 500 -- "the help box shows text"
over test "$(pocet_farby "$a" white 42x21+39+340)" -gt 100 -- "the diver's picture on white"
over test "$(pocet_farby "$a" white 81x81+264+344)" -gt 1000 -- "the boat's picture on white"
schranka "$PRACA/text.txt"
# The file ends each line with a newline; the box has none after the last.
head -c -1 "$(dirname "$0")/pomocny_text.txt" >"$PRACA/ocakavany.txt"
over cmp -s "$PRACA/text.txt" "$PRACA/ocakavany.txt" -- "the help box holds the help text exactly"

xdotool type --delay 40 "ahoj more"
klik $((OX + 382 + 37)) $((OY + 452 + 12))
over cakaj 5 about_zavrete -- "OK hides the About window"
kill -0 "$HRA_PID" && dobre "the game goes on" || zle "the game ended with the About window"

# Moved, hidden, reopened: where it was left, with what was typed.
otvor_about || { zle "O Hre does not open it again"; koniec_testu; }
xdotool windowmove --sync "$ABOUT" 1500 100 || true
sleep 0.3
rozmery "$ABOUT"
kde="$OX,$OY"
zavri_krizikom "$ABOUT"
over cakaj 5 about_zavrete -- "the close box hides the About window"
over otvor_about -- "O Hre opens it again"
rozmery "$ABOUT"
over test "$OX,$OY" = "$kde" -- "it comes back where it was left ($kde)"
schranka "$PRACA/text2.txt"
over grep -q "ahoj more" "$PRACA/text2.txt" -- "what was typed is still there"

otvor_about
over test "$(okno_s_nazvom '^About$' | wc -l)" = 1 -- "O Hre while it is open leaves one window"
over test "$(xdotool getactivewindow)" = "$ABOUT" -- "and brings it to the front"

# Space goes into the text (the focus is there, not on OK) and Esc closes the window.
xdotool key --delay 30 ctrl+End space space
over test -n "$(okno_s_nazvom '^About$')" -- "Space does not close it"
xdotool key Escape
over cakaj 5 about_zavrete -- "Esc closes it"

zavri_krizikom "$OKNO"
if cakaj_na_koniec 10; then
  over test "$KOD" = 0 -- "the main window's close button ends the program with status 0"
else
  zle "the close button did not end the program"
fi

koniec_testu
