#!/usr/bin/env bash
# Pause when away: minimising the window pauses a running game as Esc does, with the PAUZA label
# over the frame; Esc resumes. The demonstration runs on. With Nastavenia > Oznamy na obrazovke
# off, a paused frame has nothing drawn over it.
source "$(dirname "$0")/lib.sh"
spusti_x
nastavenia '[obrazovka]' 'mierka=1'
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"

bezi() {  # two frames 0.4 s apart differ
  local a b
  a=$(snimka "$1a")
  sleep 0.4
  b=$(snimka "$1b")
  rozne "$a" "$b"
}
napis() {  # pixels of the pause label's yellow on its panel under the middle of the playfield
  pocet_farby "$(snimka napis)" '#FFD800' 120x36+260+300
}
prec_a_spat() {
  xdotool windowminimize --sync "$OKNO" 2>/dev/null || xdotool windowminimize "$OKNO"
  sleep 1
  xdotool windowactivate --sync "$OKNO" 2>/dev/null || true
  sleep 0.5
}

prec_a_spat
over bezi demo -- "the demonstration runs on after the window was minimised"

klavesy F2
sleep 1
prec_a_spat
over test "$(bezi hra && echo bezi)" = "" -- "minimising the window paused the game"
over test "$(napis)" -gt 50 -- "PAUZA is drawn over the paused frame ($(napis) yellow pixels)"
klavesy Escape
sleep 0.5
over bezi znova -- "Esc resumes the game"
over test "$(napis)" -lt 5 -- "the label is gone ($(napis))"

# Nastavenia > Oznamy na obrazovke (the sixth item) off: Esc pauses with no label.
klik "$(x_menu 2)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Down Down Down Down Return
sleep 0.5
klavesy Escape
sleep 0.5
over test "$(bezi bez && echo bezi)" = "" -- "Esc pauses"
over test "$(napis)" -lt 5 -- "with the notices off nothing is drawn over the paused frame ($(napis))"
over grep -qx 'oznamy=false' "$NASTAVENIA" -- "the notices' setting is remembered"
klavesy Escape

koniec_testu
