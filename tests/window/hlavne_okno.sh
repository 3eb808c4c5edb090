#!/usr/bin/env bash
# The main window read through Qt itself (tests/hlavne_okno), on a real X server with openbox:
# every menu setting across a restart, the texts of each language, the size menu, the replay
# list and the keys' dialog.
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_HLAVNE_OKNO:?path of nauvik_hlavne_okno_tests}"
spusti_x
if "$NAUVIK_HLAVNE_OKNO"; then dobre "the main window's tests"; else zle "the main window's tests"; fi
koniec_testu
