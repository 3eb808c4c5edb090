#!/usr/bin/env bash
# Installed under a prefix, the launcher starts the game from any folder with its pictures.
# Needs NAUVIK_BUILD, the build folder to install from.
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_BUILD:?build folder}"
predpona=$PRACA/predpona
cmake --install "$NAUVIK_BUILD" --prefix "$predpona" >"$PRACA/install.log"

for f in bin/nauvik share/applications/nauvik.desktop share/icons/hicolor/scalable/apps/nauvik.svg \
  share/nauvik/images/pozadie.jpg share/nauvik/images/lod.bmp share/nauvik/sounds/ponor.wav; do
  over test -e "$predpona/$f" -- "installed: $f"
done
over grep -qx "Exec=$predpona/bin/nauvik" "$predpona/share/applications/nauvik.desktop" \
  -- "the menu entry starts the installed launcher"

spusti_x
mkdir -p "$PRACA/inde"
NAUVIK=$predpona/bin/nauvik
spusti_hru "$PRACA/inde"
over cakaj 20 hladina_biela -- "the launcher, started elsewhere, shows the demonstration"
over bash -c "! grep -qi picture \"$PRACA/hra.err\"" -- "no picture is missing"
klavesy ctrl+x
cakaj_na_koniec 10 && over test "$KOD" = 0 -- "Ctrl+X ends it with status 0"

koniec_testu
