#!/usr/bin/env bash
# The Debian package as a player gets it: built by CPack, passed by lintian and the desktop and
# AppStream validators, unpacked into a scratch root, its manual page rendered, and its program
# started from a folder with no pictures showing the demonstration.
# Needs NAUVIK_BUILD (the build folder) and NAUVIK_ID (the desktop id).
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_BUILD:?build folder}"
: "${NAUVIK_ID:?desktop id}"

balik=$PRACA/balik
cpack --config "$NAUVIK_BUILD/CPackConfig.cmake" -B "$balik" >"$PRACA/cpack.log" 2>&1 ||
  { cat "$PRACA/cpack.log" >&2; exit 1; }
deb=$(ls "$balik"/nauvik_*.deb)
verzia=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$NAUVIK_BUILD/CMakeCache.txt")
over test "$(dpkg-deb -f "$deb" Version)" = "$verzia" -- "the package's version is the project's ($verzia)"
zavislosti=$(dpkg-deb -f "$deb" Depends)
over grep -q 'libqt6widgets6.*libjpeg62-turbo\|libjpeg62-turbo.*libqt6widgets6' <<<"$zavislosti" \
  -- "dependencies read from the program: $zavislosti"

koren=$PRACA/koren
dpkg -x "$deb" "$koren"
for f in usr/games/nauvik usr/share/nauvik/images/pozadie.jpg usr/share/nauvik/images/harpuna_l.bmp \
  "usr/share/applications/$NAUVIK_ID.desktop" "usr/share/metainfo/$NAUVIK_ID.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$NAUVIK_ID.svg" usr/share/man/man6/nauvik.6.gz \
  usr/share/doc/nauvik/copyright usr/share/doc/nauvik/changelog.gz; do
  over test -e "$koren/$f" -- "packaged: /$f"
done
over test "$(ls "$koren/usr/share/nauvik/images" | wc -l)" = 21 -- "all 21 pictures packaged"
for v in 48 64 128 256; do
  ikona=$koren/usr/share/icons/hicolor/${v}x$v/apps/$NAUVIK_ID.png
  over test "$(identify -format '%wx%h' "$ikona" 2>/dev/null)" = "${v}x$v" -- "a ${v}x$v PNG icon"
done
over test ! -e "$koren/usr/libexec" -a ! -e "$koren/usr/bin" -- "no launcher beside the program"
menu=$koren/usr/share/applications/$NAUVIK_ID.desktop
over grep -qx "Exec=/usr/games/nauvik" "$menu" -- "the menu entry starts /usr/games/nauvik"

over desktop-file-validate "$menu" -- "desktop-file-validate passes"
over appstreamcli validate --no-net --pedantic "$koren/usr/share/metainfo/$NAUVIK_ID.metainfo.xml" \
  -- "appstreamcli validate --pedantic passes"
if lintian --fail-on error --no-tag-display-limit "$deb" >"$PRACA/lintian.log" 2>&1; then
  dobre "lintian finds no error"
else
  zle "lintian finds errors"
fi
sed 's/^/lintian: /' "$PRACA/lintian.log"

# The manual page renders with no warning from groff or man.
man --warnings -l "$koren/usr/share/man/man6/nauvik.6.gz" >"$PRACA/man.txt" 2>"$PRACA/man.err" </dev/null || true
over grep -q '^KEYS' "$PRACA/man.txt" -- "man -l renders the page"
over test ! -s "$PRACA/man.err" -- "no warning while rendering ($(cat "$PRACA/man.err"))"

spusti_x
mkdir -p "$PRACA/bez_obrazkov"
NAUVIK=$koren/usr/games/nauvik
spusti_hru "$PRACA/bez_obrazkov"
over cakaj 20 hladina_biela -- "the packaged program, started where no pictures are, shows the demonstration"
over bash -c "! grep -qi 'picture\|images' \"$PRACA/hra.err\"" -- "no picture or folder is missing"
klavesy ctrl+x
cakaj_na_koniec 10 && over test "$KOD" = 0 -- "Ctrl+X ends it with status 0"

koniec_testu
