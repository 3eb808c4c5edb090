#!/usr/bin/env bash
# A game played through the keyboard: new game, steering, pause, the frame-rate box, the
# settings and their shortcuts, starting over, and Ctrl+X.
source "$(dirname "$0")/lib.sh"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

fps_je() { [ "$(pocet_farby "$(snimka fps)" blue 50x14+590+0)" -gt 20 ]; }
hrac_je() { [ -n "$(hrac "$(snimka h)")" ]; }
zmenilo_sa() { rozne "$1" "$(snimka "$2")"; }

klavesy F2
over cakaj 5 stav_je -- "F2 starts a game: the status display appears"
over cakaj 5 hrac_je -- "the diver is on the playfield"
read -r x0 y0 <<<"$(hrac "$(snimka h0)")"

drz Down 0.6
read -r x1 y1 <<<"$(hrac "$(snimka h1)")"
over test "$y1" -gt $((y0 + 5)) -- "Down: the diver dives ($y0 -> $y1)"
drz Right 0.8
read -r x2 y2 <<<"$(hrac "$(snimka h2)")"
over test "$x2" -gt $((x1 + 5)) -- "Right: the diver swims right ($x1 -> $x2)"
# Left until he is well past the start, so that a rebuilt level would show: key timing
# under a loaded machine varies, so hold in short steps rather than for one fixed time.
for _ in 1 2 3 4 5 6 7 8; do
  drz Left 0.5
  read -r x3 y3 <<<"$(hrac "$(snimka h3)")"
  [ "$x3" -lt $((x0 - 40)) ] && break
done
over test "$x3" -lt $((x2 - 5)) -- "Left: the diver swims left ($x2 -> $x3)"

# Paused, nothing is drawn: a second later the playfield is the same to the pixel.
klavesy Escape
sleep 0.3
a=$(snimka pauza1)
sleep 1
b=$(snimka pauza2)
over rovnake "$a" "$b" -- "Esc pauses: two screenshots a second apart are identical"
klavesy Escape
over cakaj 3 zmenilo_sa "$b" po_pauze -- "Esc again resumes: the playfield moves"

klavesy f
over cakaj 3 fps_je -- "F shows the frame-rate box"
klavesy f
fps_nie() { ! fps_je; }
over cakaj 3 fps_nie -- "F again hides it"

# The settings, changed while paused so that only the menus differ on screen: F5 toggles
# "Hrac vidi za prekazky", Alt+1/2/3 move the difficulty's radio mark.
klavesy Escape
sleep 0.3
skaly_pred=$PRACA/skaly_pred.png
skaly "$(snimka pred)" "$skaly_pred"
xm=$(x_menu 2)
rm=500x260+$((xm - 80))+$((HORE + MENU))
zaklad=$(snimka menu_zaklad "$rm")
menu() {  # menu NAME [submenu]: a picture of "Nastavenia" (and its difficulty submenu)
  klik "$xm" $((HORE + MENU / 2))
  cakaj 5 zmenilo_sa "$zaklad" x "$rm" || zle "$1: the menu did not open"
  if [ "${2:-}" = sub ]; then
    local pred
    pred=$(snimka menu_pred "$rm")
    xdotool key Down Down Right
    cakaj 5 zmenilo_sa "$pred" x "$rm" || zle "$1: the submenu did not open"
  fi
  sleep 0.3
  snimka "$1" "$rm" >/dev/null
  klik $((LX + 320)) $((HY + 400))  # closes the menu; a click does nothing in the game
  cakaj 5 menu_zavrete || zle "$1: the menu did not close"
}
zmenilo_sa() { rozne "$1" "$(snimka "$2" "${3:-}")"; }
menu_zavrete() { rovnake "$zaklad" "$(snimka x "$rm")"; }

menu n0
menu d2 sub
klavesy F5
menu n1
klavesy F5
menu n2
over rozne "$PRACA/n0.png" "$PRACA/n1.png" -- "F5 toggles the check mark of Hrac vidi za prekazky"
over rovnake "$PRACA/n0.png" "$PRACA/n2.png" -- "F5 again restores it"
klavesy alt+1
menu d1 sub
klavesy alt+3
menu d3 sub
klavesy alt+2
menu d2b sub
over rozne "$PRACA/d1.png" "$PRACA/d2.png" -- "Alt+1 moves the difficulty mark"
over rozne "$PRACA/d3.png" "$PRACA/d1.png" -- "Alt+3 moves it again"
over rovnake "$PRACA/d2b.png" "$PRACA/d2.png" -- "Alt+2 brings it back to normalna"

klavesy Escape
sleep 0.5
po=$(snimka po_nastaveniach)
skaly "$po" "$PRACA/skaly_po.png"
over rovnake "$skaly_pred" "$PRACA/skaly_po.png" -- "the settings do not rebuild the level (same rocks)"
read -r x4 y4 <<<"$(hrac "$po")"
over test "$x4" -lt $((x0 - 20)) -- "the diver is still where he swam ($x4,$y4), not back at the start"

# F2 during a game: level 1 again, built anew, the diver back at the start.
klavesy F2
sleep 0.5
nova=$(snimka nova)
skaly "$nova" "$PRACA/skaly_nova.png"
over rozne "$skaly_pred" "$PRACA/skaly_nova.png" -- "F2 during a game builds a new level"
read -r x5 y5 <<<"$(hrac "$nova")"
over test "$y5" -lt $((y0 + 5)) -- "F2 puts the diver back at the surface ($x5,$y5)"
over stav_je -- "the status display is still there"

klavesy ctrl+x
if cakaj_na_koniec 10; then
  over test "$KOD" = 0 -- "Ctrl+X ends the program with status 0"
else
  zle "Ctrl+X did not end the program"
fi

koniec_testu
