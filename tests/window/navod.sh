#!/usr/bin/env bash
# The first game: F2 shows how to play and the game waits until it is closed; the next F2, and
# every F2 after a restart, starts a game at once. pomoc > Ako hrat shows it again, the game
# paused behind it and going on when it closes.
source "$(dirname "$0")/lib.sh"
printf '[obrazovka]\nmierka=1\noznamy=false\n' >"$NASTAVENIA"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

navod() { okno_s_nazvom '^Ako hrat$'; }
navod_je() { [ -n "$(navod)" ]; }
navod_nie() { [ -z "$(navod)" ]; }
bez_hry() { ! stav_je; }

klavesy F2
over cakaj 10 navod_je -- "the first F2 shows how to play"
sleep 1
over bez_hry -- "and the game waits: no status display a second later"
over grep -qx 'ukazany=true' "$NASTAVENIA" -- "it is remembered as shown"
xdotool windowactivate --sync "$(navod | head -n1)" 2>/dev/null || true
xdotool key Return
over cakaj 10 navod_nie -- "Enter closes it"
over cakaj 5 stav_je -- "and the game starts"

klavesy F2
sleep 1
over navod_nie -- "the next F2 does not show it"
over stav_je -- "a new game runs"

# pomoc, its second item: shown again, the game paused behind it.
klik "$(x_menu 3)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Return
over cakaj 10 navod_je -- "pomoc > Ako hrat shows it again"
sleep 0.3
a=$(snimka pauza1)
sleep 1
over rovnake "$a" "$(snimka pauza2)" -- "the game is paused while it is open"
xdotool windowactivate --sync "$(navod | head -n1)" 2>/dev/null || true
xdotool key Escape
over cakaj 10 navod_nie -- "Esc closes it"
zmenilo_sa() { rozne "$a" "$(snimka po)"; }
over cakaj 5 zmenilo_sa -- "and the game goes on"

klavesy ctrl+x
cakaj_na_koniec 10 || zle "the game did not end"
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
klavesy F2
over cakaj 5 stav_je -- "after a restart F2 starts a game at once"
over navod_nie -- "without how to play"

koniec_testu
