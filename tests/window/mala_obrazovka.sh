#!/usr/bin/env bash
# On a 1024 x 600 screen the size menu offers only what fits: Auto and 1x, 2x and larger
# disabled (tests/hlavne_okno, read through Qt on Xvfb with openbox).
OBRAZOVKA=1024x600
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_HLAVNE_OKNO:?path of nauvik_hlavne_okno_tests}"
spusti_x
if "$NAUVIK_HLAVNE_OKNO" --gtest_filter='*a_size_larger_than_the_screen*'; then
  dobre "the size menu on a 1024 x 600 screen"
else
  zle "the size menu on a 1024 x 600 screen"
fi
koniec_testu
