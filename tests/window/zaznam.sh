#!/usr/bin/env bash
# A game played in the window is recorded: dive, try a pick-up, throw the harpoon, wait for a
# piranha-bitten, drowning diver to lose a life, quit. The replay left behind must give the
# same game in nauvik-sim, and "Prehrat poslednu hru" plays it in the window.
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_SIM:?path of nauvik-sim}"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
ZAZNAMY=$XDG_DATA_HOME/nauvik/replays

# The energy bar's outline is red while the diver has no oxygen. Left at the bottom he cannot
# breathe again, so a white outline after a red one means a new life has begun.
bez_kysliku() { [ "$(pocet_farby "$(snimka obrys)" '#FF0000' 102x1+59+9)" -gt 90 ]; }
s_kyslikom() { [ "$(pocet_farby "$(snimka obrys)" white 102x1+59+9)" -gt 90 ]; }

klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
drz Down 1.2
klavesy space
drz Right 0.5
klavesy ctrl ctrl space
drz Left 0.4
klavesy ctrl space
# Left alone at the bottom he runs out of oxygen and then of energy: about 30 s.
over cakaj 60 bez_kysliku -- "the diver runs out of oxygen"
over cakaj 60 s_kyslikom -- "the diver loses a life and starts the next one with oxygen"
drz Up 0.3

klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"
subory=("$ZAZNAMY"/*.replay)
over test "${#subory[@]}" = 1 -- "one replay in $ZAZNAMY"
if [ -f "${subory[0]}" ]; then
  over test "$(sed -n 1p "${subory[0]}")" = "nauvik-replay 1" -- "it names its format"
  # The screen is polled, so on a slow machine a second life may go before Ctrl+X: the replay
  # must hold the first life lost, and end at level 1 by quitting.
  over grep -q "^[0-9]* stav 1 2 " "${subory[0]}" -- "it records a life lost at level 1"
  over grep -q "koniec 1 [0-9]* [0-9]* odchod" "${subory[0]}" -- "it ends at level 1, by quitting"
  vysledok=$("$NAUVIK_SIM" --replay "${subory[0]}" --check) && kod=0 || kod=$?
  echo "$vysledok"
  over test "$kod" = 0 -- "nauvik-sim --check accepts it"
fi

# Watching it: the diver plays without the player's keys; F2 takes over with a game of our own.
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
klik "$(x_menu 1)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Return
over cakaj 5 stav_je -- "Prehrat poslednu hru plays the game"
klavesy Escape
sleep 0.3
a=$(snimka pauza1)
sleep 1
over rovnake "$a" "$(snimka pauza2)" -- "Esc pauses the replay"
klavesy Escape F2
over cakaj 5 stav_je -- "F2 ends the replay with a new game"
klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"
ls "$ZAZNAMY"
koniec_testu
