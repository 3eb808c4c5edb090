#!/usr/bin/env bash
# The settings file: changes made from the keyboard survive a restart, keys the game does not
# know are kept; a damaged file keeps every key it could read, stays as it was until the player
# changes a setting, and is then set aside; wrong values fall back to their defaults, one line
# each.
source "$(dirname "$0")/lib.sh"
spusti_x

fps_box() {  # the frame-rate box: pure blue at the top right of the frame
  [ "$(pocet_farby "$(snimka fps "50x12+$((LX + 588))+$HY")" "#0000FF")" -gt 100 ]
}
skonci() {
  klavesy ctrl+x
  cakaj_na_koniec 10 || zle "$1: the game did not end"
}

nastavenia '[obrazovka]' 'mierka=1' 'oznamy=false' '[cudzi]' 'kluc=ponechaj ma'
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
# No sound device here: that line is the sound's, not the settings'.
over test -z "$(grep -v -e XDG_RUNTIME_DIR -e 'no sound' "$PRACA/hra.err")" -- "a sound settings file gives no message"
klavesy f F5 alt+3 m
sleep 0.5
skonci "first run"
over grep -qx 'obtiaznost=3' "$NASTAVENIA" -- "Alt+3 is remembered as hra/obtiaznost=3"
over grep -qx 'prekazkySkryvaju=true' "$NASTAVENIA" -- "F5 is remembered as hra/prekazkySkryvaju=true"
over grep -qx 'ukazFPS=true' "$NASTAVENIA" -- "F is remembered as obrazovka/ukazFPS=true"
over grep -qx 'zapnuty=false' "$NASTAVENIA" -- "M is remembered as zvuk/zapnuty=false"
over grep -qx 'kluc=ponechaj ma' "$NASTAVENIA" -- "a key the game does not know is kept"
over grep -qx 'x=[0-9]*' "$NASTAVENIA" -- "the window's place is remembered"

spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
over cakaj 5 fps_box -- "after a restart the frame-rate box is shown"
skonci "second run"

# A damaged last line: every key before it is still read (scale 1, the frame-rate box), with
# one line on stderr; the file stays as it was until a setting changes, then it is set aside
# and the new file keeps every good key.
{ printf '[obrazovka]\nmierka=1\nukazFPS=true\noznamy=false\n[hra]\nobtiaznost=3\n'
  printf 'zl\0\x01\xfe\n'; } >"$NASTAVENIA"
cp "$NASTAVENIA" "$PRACA/poskodeny"
spusti_hru
cakaj 20 hladina_biela || true
rozmery "$OKNO"
over test "$OW" = 640 -- "a damaged last line keeps the scale before it (${OW}x$OH)"
over cakaj 5 fps_box -- "and the frame-rate box"
over test "$(grep -c 'damaged' "$PRACA/hra.err")" = 1 -- "one line on stderr: $(grep damaged "$PRACA/hra.err")"
over grep -q 'line 7' "$PRACA/hra.err" -- "naming the line"
skonci "damaged file"
over cmp -s "$NASTAVENIA" "$PRACA/poskodeny" -- "the damaged file is left as it was"
spusti_hru
klavesy F5
sleep 0.5
skonci "damaged file, then F5"
over cmp -s "$NASTAVENIA.poskodeny" "$PRACA/poskodeny" -- "changing a setting sets the damaged file aside"
over grep -qx 'prekazkySkryvaju=true' "$NASTAVENIA" -- "and starts a new one with the change"
for k in mierka=1 ukazFPS=true oznamy=false obtiaznost=3; do
  over grep -qx "$k" "$NASTAVENIA" -- "and keeps $k"
done
over test "$(grep -c 'zl' "$NASTAVENIA")" = 0 -- "but not the damaged line"

# A wrong value for every key: each falls back to its default, one line each.
nastavenia '[hra]' 'obtiaznost=5' 'prekazkySkryvaju=snad' '[obrazovka]' 'ukazFPS=1' 'mierka=12' \
  'celaObrazovka=ano' 'oznamy=nie' 'pauzaKedNeaktivne=2' '[General]' 'jazyk=de'
spusti_hru
sleep 2
rozmery "$OKNO"
over test "$OW" = 1280 -- "wrong values: the scale chosen by the screen, not fullscreen (${OW}x$OH)"
over test "$(grep -c 'the default is used' "$PRACA/hra.err")" = 8 -- "one line for each of the 8 wrong values"
skonci "wrong values"

koniec_testu
