#!/usr/bin/env bash
# English: Nastavenia > Jazyk / Language > English switches the menu and the About window at
# once; the choice is remembered, and the next start opens in English.
source "$(dirname "$0")/lib.sh"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

lista() { snimka "$1" "640x$MENU+$LX+$HORE"; }
slovenska=$(lista sk)
# The eighth item of Nastavenia, then the second language.
klik "$(x_menu 2)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Down Down Down Down Down Down Right
sleep 0.3
xdotool key Down Return
sleep 0.5
anglicka=$(lista en)
over rozne "$slovenska" "$anglicka" -- "the menu bar's captions change at once"
over grep -qx 'jazyk=en' "$NASTAVENIA" -- "the language is remembered"

# The About window, from the third caption ("Help"): its text is the English one.
klik "$(x_menu 3)" $((HORE + MENU / 2))
sleep 0.5
klik "$(x_menu 3)" $((HORE + MENU + 12))
cakaj 10 bash -c "xdotool search --onlyvisible --pid $HRA_PID --name '^About\$' >/dev/null" ||
  zle "About did not open"
ABOUT=$(okno_s_nazvom '^About$' | head -n1)
xdotool windowactivate --sync "$ABOUT" 2>/dev/null || true
xdotool key --delay 30 ctrl+a ctrl+c
sleep 0.3
timeout 5 xclip -o -selection clipboard >"$PRACA/about.txt" 2>/dev/null || true
over grep -q '^CONTROLS :' "$PRACA/about.txt" -- "the About text is English"
over grep -q 'new game : F2' "$PRACA/about.txt" -- "and names the keys"
over grep -q '^ change weapon : B or X$' "$PRACA/about.txt" -- "and the controller's buttons from their table"

klavesy ctrl+x
cakaj_na_koniec 10 || zle "the game did not end"
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
over rovnake "$anglicka" "$(lista en2)" -- "the next start opens in English"

koniec_testu
