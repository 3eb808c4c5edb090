#!/usr/bin/env bash
# Started where a picture is missing: the message names the file, the window opens anyway,
# and nothing that follows crashes.
source "$(dirname "$0")/lib.sh"
spusti_x

sprava() {  # the message box's text, selected with a triple click into the X selection
  local box
  box=$(okno_s_nazvom '^Nauvik$' | head -n1)
  [ -n "$box" ] || return 1
  rozmery "$box"
  local y
  for ((y = 8; y < OH - 30; y += 4)); do
    xdotool mousemove --sync $((OX + OW / 2)) $((OY + y)) click --repeat 3 --delay 80 1
    sleep 0.2
    SPRAVA=$(timeout 5 xclip -o -selection primary 2>/dev/null || true)
    if [ -n "$SPRAVA" ]; then
      # The text is at this height; the first click may have only focused it: select again.
      sleep 0.6
      xdotool click --repeat 3 --delay 80 1
      sleep 0.2
      SPRAVA=$(timeout 5 xclip -o -selection primary 2>/dev/null || true)
      return 0
    fi
  done
  return 1
}

sprava_zmizla() { [ -z "$(okno_s_nazvom '^Nauvik$')" ]; }

# (folder contents, the file the message must name)
skus() {
  local nazov=$1 chyba=$2
  shift 2
  local priecinok=$PRACA/$nazov
  mkdir -p "$priecinok/images"
  for f in "$@"; do cp "$NAUVIK_SRC/images/$f" "$priecinok/images/"; done
  spusti_hru "$priecinok"
  SPRAVA=""
  over cakaj 20 sprava -- "$nazov: a message box appears"
  over grep -qF "$chyba" <<<"$SPRAVA" -- "$nazov: it names $chyba ($SPRAVA)"
  over grep -qF "$chyba" "$PRACA/hra.err" -- "$nazov: stderr names it too"
  # The box must hold the focus for Enter to reach it; on a loaded machine it can take a while to go.
  local box
  box=$(okno_s_nazvom '^Nauvik$' | head -n1)
  [ -n "$box" ] && xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Return
  over cakaj 5 sprava_zmizla -- "$nazov: Enter closes the message"
  # Every command with no scene behind it.
  klavesy F2 Escape Escape f F5 alt+1 alt+3 Left space ctrl
  sleep 0.5
  over kill -0 "$HRA_PID" -- "$nazov: the keys and menu commands do not crash it"
  klavesy ctrl+x
  if cakaj_na_koniec 10; then
    over test "$KOD" = 0 -- "$nazov: Ctrl+X ends it with status 0"
  else
    zle "$nazov: Ctrl+X did not end it"
  fi
}

skus bez_obrazkov images/pozadie.jpg
all=$(cd "$NAUVIK_SRC/images" && ls *.bmp *.jpg | grep -vx lod.bmp)
# shellcheck disable=SC2086
skus bez_lode images/lod.bmp $all

koniec_testu
