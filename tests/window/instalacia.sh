#!/usr/bin/env bash
# Installed under a prefix, the program finds its pictures beside itself from any folder, with
# no launcher; the program in the build folder finds the checkout's pictures from any folder.
# Needs NAUVIK_BUILD, the build folder to install from.
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_BUILD:?build folder}"
predpona=$PRACA/predpona
cmake --install "$NAUVIK_BUILD" --prefix "$predpona" >"$PRACA/install.log"
menu=$predpona/share/applications/io.github.nauvik.Nauvik.desktop

for f in games/nauvik share/nauvik/images/pozadie.jpg share/nauvik/images/lod.bmp \
  share/nauvik/sounds/ponor.wav share/icons/hicolor/scalable/apps/io.github.nauvik.Nauvik.svg; do
  over test -e "$predpona/$f" -- "installed: $f"
done
over test ! -e "$predpona/libexec" -a ! -e "$predpona/bin" -- "no launcher beside the program"
over grep -qx "Exec=$predpona/games/nauvik" "$menu" -- "the menu entry starts the installed program"

spusti_x
mkdir -p "$PRACA/inde"
hra_z_buildu=$NAUVIK
NAUVIK=$predpona/games/nauvik
spusti_hru "$PRACA/inde"
over cakaj 20 hladina_biela -- "the installed program, started elsewhere, shows the demonstration"
over bash -c "! grep -qi picture \"$PRACA/hra.err\"" -- "no picture is missing"
klavesy ctrl+x
cakaj_na_koniec 10 && over test "$KOD" = 0 -- "Ctrl+X ends it with status 0"

# A damaged installed picture is named by its installed path: that folder is the one read, and
# the checkout the program was built from is never mixed in.
pokazeny=$predpona/share/nauvik/images/pozadie.jpg
printf 'not a picture' >"$pokazeny"
spusti_hru "$PRACA/inde"
cakaj 20 grep -qF "$pokazeny" "$PRACA/hra.err" || true
over grep -qF "$pokazeny" "$PRACA/hra.err" -- "a damaged installed picture is named: $(grep nauvik: "$PRACA/hra.err")"
kill "$HRA_PID"
cakaj_na_koniec 10 || true

# With no pictures anywhere, the message names every folder searched.
mv "$predpona/share/nauvik/images" "$predpona/share/nauvik/obrazky"
spusti_hru "$PRACA/inde"
hladane="$PRACA/inde/images, $predpona/share/nauvik/images"
cakaj 20 grep -qF "$hladane" "$PRACA/hra.err" || true
over grep -qF "$hladane" "$PRACA/hra.err" -- "with no pictures anywhere, both folders are named: $(grep nauvik: "$PRACA/hra.err")"
kill "$HRA_PID"
cakaj_na_koniec 10 || true

NAUVIK=$hra_z_buildu
spusti_hru "$PRACA/inde"
over cakaj 20 hladina_biela -- "the program in the build folder, started elsewhere, shows the demonstration"
klavesy ctrl+x
cakaj_na_koniec 10 && over test "$KOD" = 0 -- "Ctrl+X ends it with status 0"

koniec_testu
