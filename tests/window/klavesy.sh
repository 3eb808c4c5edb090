#!/usr/bin/env bash
# Nastavenia > Klavesy...: a key changed from the keyboard steers the diver and the key it
# replaced no longer does; a key another action holds is refused, naming that action; the keys
# are remembered and the About window's text lists them after a restart.
source "$(dirname "$0")/lib.sh"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

dialog() { okno_s_nazvom '^Klavesy$'; }
pocet_dialogov() { [ "$(dialog | wc -l)" = "$1" ]; }

# The last item of Nastavenia; the table opens on "plavanie hore", its first key.
klik "$(x_menu 2)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Up Return
over cakaj 10 pocet_dialogov 1 -- "Nastavenia > Klavesy... opens the keys' window"
# "plavanie dole": J becomes S.
xdotool key --delay 200 Down Return
over cakaj 5 pocet_dialogov 2 -- "Enter asks for the new key"
xdotool key s
over cakaj 5 pocet_dialogov 1 -- "the key pressed is taken"
# "plavanie vlavo": K is refused, it swims up.
xdotool key --delay 200 Down Return
cakaj 5 pocet_dialogov 2 || zle "no question for the key"
xdotool key k
over cakaj 5 pocet_dialogov 2 -- "K is refused with a message"
# What the message says is read through Qt by the main window's tests.
xdotool key Return
over cakaj 5 pocet_dialogov 1 -- "the message closes"
xdotool key --delay 200 Tab Return
over cakaj 5 pocet_dialogov 0 -- "Tab, Enter: OK"
over grep -qx 'dole=S Down Num2' "$NASTAVENIA" -- "the keys are written to the settings"
over grep -qx 'vlavo=H Left Num4' "$NASTAVENIA" -- "the refused key changed nothing"

# The diver: S dives, J no longer does.
klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
sleep 0.5
kde() { read -r _ Y <<<"$(hrac "$(snimka h)")"; echo "${Y:-0}"; }
# The diver has come to rest (he rises a pixel or so a second by himself).
v_pokoji() {
  local a b
  a=$(kde)
  sleep 0.5
  b=$(kde)
  [ $((b - a)) -le 1 ] && [ $((a - b)) -le 1 ]
}
# Held in short steps until he is well down: key timing on a loaded machine varies.
y0=$(kde)
kroky=0
for kroky in 1 2 3 4 5 6 7 8; do
  drz s 0.5
  y1=$(kde)
  [ "$y1" -gt $((y0 + 20)) ] && break
done
over test "$y1" -gt $((y0 + 10)) -- "S dives ($y0 -> $y1)"
cakaj 20 v_pokoji || zle "the diver did not come to rest"
y2=$(kde)
for _ in $(seq "$kroky"); do drz j 0.5; done
sleep 0.5
y3=$(kde)
over test $((y3 - y2)) -le 2 -- "J does not dive any more ($y2 -> $y3)"

klavesy ctrl+x
cakaj_na_koniec 10 || zle "the game did not end"

# After a restart: the About text names the player's keys.
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
text_about "$PRACA/about.txt"
over grep -qx ' plavanie dole : S, Sipka dole, Num 2' "$PRACA/about.txt" -- "About lists the keys kept"
over grep -qx ' pauza : Esc' "$PRACA/about.txt" -- "with every action"
over grep -qx ' hrac vidi za prekazky : F5' "$PRACA/about.txt" -- "and the menu's own keys after them"
over test "$(grep -c 'SIPKY' "$PRACA/about.txt")" = 0 -- "not the game's own list"

koniec_testu
