#!/usr/bin/env bash
# One replay format on both sides: a game played in the desktop window is watched in the browser
# to the same end and the same frame, and a game played in the browser is proved by nauvik-sim.
# The desktop's game is played in the real window under Xvfb; the browser's in headless Chromium
# (tests/web/krizom.cjs).
source "$NAUVIK_SRC/tests/window/lib.sh"
: "${NAUVIK_SIM:?path of nauvik-sim}" "${NAUVIK_WEB:?the browser build}" "${NAUVIK_SNIMKA:?the frame tool}"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

# A short game: dive to the right, the harpoon thrown, invisibility on, back up a little; quit.
klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
drz Down 0.8
drz Right 0.6
klavesy ctrl ctrl space
drz Left 0.3
klavesy ctrl space
drz Up 0.3
klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"
subory=("$XDG_DATA_HOME"/nauvik/replays/*.replay)
over test "${#subory[@]}" = 1 -- "the window left one replay"
[ -f "${subory[0]}" ] || koniec_testu

vysledok=$(node "$NAUVIK_SRC/tests/web/krizom.cjs" "${subory[0]}" "$PRACA") && kod=0 || kod=$?
echo "$vysledok"
over test "$kod" = 0 -- "the browser watches the window's game, and nauvik-sim proves the browser's"
koniec_testu
