#!/usr/bin/env bash
# A game played to its end through the keyboard enters the high-score table: the game asks for
# a name, the table window lists the game, its replay gives the same score in nauvik-sim, the
# table is there after a restart, and its entry's replay plays in the window.
source "$(dirname "$0")/lib.sh"
# The game-over panel is one of the notices: they are on here.
nastavenia '[obrazovka]' 'mierka=1' 'oznamy=true'
: "${NAUVIK_SIM:?path of nauvik-sim}"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
TABULKA=$XDG_DATA_HOME/nauvik/skore.txt

okno_je() { [ -n "$(okno_s_nazvom "$1")" ]; }

klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
xdotool keydown Down
sleep 1
xdotool keyup Down
# Three lives drowned and bitten away: about two minutes, more on a busy machine.
panel_je() { [ "$(pocet_farby "$(snimka panel)" '#00205A' 260x130+190+170)" -gt 20000 ]; }
over cakaj 420 panel_je -- "at game over a panel is drawn over the demonstration"
# Another difficulty chosen before the name is asked: the entry keeps the one played.
klavesy alt+1
over cakaj 10 okno_je '^Koniec hry$' -- "then the game asks for a name"
meno=$(okno_s_nazvom '^Koniec hry$' | head -n1)
xdotool windowactivate --sync "$meno" 2>/dev/null || true
xdotool type --delay 40 "Potapac"
xdotool key Return
over cakaj 10 okno_je '^Najlepsie skore$' -- "the table window opens"
over cakaj 5 test -s "$TABULKA" -- "the table is written to $TABULKA"
cat "$TABULKA"
riadok=$(sed -n 2p "$TABULKA")
IFS=$'\t' read -r skore level obtiaznost _ zaznam meno_v_tabulke <<<"$riadok"
over test "$meno_v_tabulke" = Potapac -- "the entry has the name typed"
over test "$obtiaznost" = 2 -- "the entry has the difficulty the game was played at (normal), not the one chosen after"
zaznam_subor=$XDG_DATA_HOME/nauvik/replays/skore/$zaznam
over test -f "$zaznam_subor" -- "the entry keeps its replay ($zaznam)"
kontrola=$("$NAUVIK_SIM" --replay "$zaznam_subor" --check) || true
echo "$kontrola"
over grep -q "ok: game over at tick [0-9]*, level $level, lives 0, score $skore\$" <<<"$kontrola" -- \
  "nauvik-sim computes the same score ($skore) and level ($level) from the replay"

klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"

# After a restart: the table is still there, and its entry's replay plays in the window.
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
klik "$(x_menu 1)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Down Return
over cakaj 10 okno_je '^Najlepsie skore$' -- "Hra > Najlepsie skore shows the table after a restart"
tabulka=$(okno_s_nazvom '^Najlepsie skore$' | head -n1)
xdotool windowactivate --sync "$tabulka" 2>/dev/null || true
xdotool key alt+p
over cakaj 5 stav_je -- "Prehrat plays the entry's game in the main window"
klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"
koniec_testu
