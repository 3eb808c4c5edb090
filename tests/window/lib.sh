# Helpers for the window tests: a private X server with a window manager, the game started in
# it, keys and clicks through xdotool, and screenshots read as pixels with ImageMagick.
# Sourced by each test script; everything it starts is stopped when the script exits.
# Needs NAUVIK (the program) and NAUVIK_SRC (the checkout, for images/).
set -euo pipefail

: "${NAUVIK:?path of the game program}"
: "${NAUVIK_SRC:?path of the checkout}"

PRACA=$(mktemp -d /tmp/nauvik-okno.XXXXXX)
# The game keeps settings, scores and replays in the desktop's places: a fresh home for each test.
# Unless a test writes settings of its own (nastavenia), the game opens at scale 1, where the
# playfield is the bottom 640 x 480 of the window, and draws nothing over the frame (no pause
# label), so frames compare as the rules drew them. Either way the first game's "how to play"
# counts as read, so F2 starts a game at once; a test of that window writes the file itself.
export XDG_CONFIG_HOME=$PRACA/config XDG_DATA_HOME=$PRACA/data
NASTAVENIA=$XDG_CONFIG_HOME/nauvik/nauvik.conf
mkdir -p "$XDG_CONFIG_HOME/nauvik" "$XDG_DATA_HOME"
printf '[obrazovka]\nmierka=1\noznamy=false\n[navod]\nukazany=true\n' >"$NASTAVENIA"
nastavenia() {  # nastavenia LINE...: the settings file, made of these lines
  printf '%s\n' "$@" '[navod]' 'ukazany=true' >"$NASTAVENIA"
}
XVFB_PID=""
WM_PID=""
HRA_PID=""
CHYBY=0

upratanie() {
  local pid i
  for pid in "$HRA_PID" "$WM_PID" "$XVFB_PID"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || continue
    for ((i = 0; i < 30; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  done
  # NAUVIK_NECHAJ=1 keeps the screenshots for a look.
  if [ -n "${NAUVIK_NECHAJ:-}" ]; then echo "screenshots kept in $PRACA"; else rm -rf "$PRACA"; fi
}
trap upratanie EXIT

zle() {
  echo "FAIL: $*" >&2
  CHYBY=$((CHYBY + 1))
}
dobre() { echo "ok: $*"; }
over() {  # over COMMAND... -- DESCRIPTION: one check, passed when the command succeeds
  local prikaz=()
  while [ "$1" != "--" ]; do
    prikaz+=("$1")
    shift
  done
  shift
  if "${prikaz[@]}"; then dobre "$*"; else zle "$*"; fi
}
koniec_testu() {
  if [ "$CHYBY" -ne 0 ]; then
    echo "$CHYBY check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# Repeats a command every 0.1 s until it succeeds or the time (seconds) runs out.
cakaj() {
  local limit=$1
  shift
  local koniec=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -ge "$koniec" ] && return 1
    sleep 0.1
  done
}

# An X server on a display number it picks itself (free of anyone else's), and openbox, so
# windows get frames, close buttons and focus as on a desktop.
# The screen is 2560 x 1200 unless OBRAZOVKA (WxH) says otherwise.
spusti_x() {
  # No key repeat: a key held by a test must not also step through an open menu.
  Xvfb -displayfd 3 -screen 0 "${OBRAZOVKA:-2560x1200}x24" -nolisten tcp -ardelay 600000 \
    3>"$PRACA/displej" >"$PRACA/xvfb.log" 2>&1 &
  XVFB_PID=$!
  cakaj 20 test -s "$PRACA/displej" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$PRACA/displej")"
  # On a busy machine openbox has once been seen not to come up: give it a second chance.
  local pokus
  for pokus in 1 2 3; do
    openbox --sm-disable >"$PRACA/wm.log" 2>&1 &
    WM_PID=$!
    cakaj 20 wmctrl -m >/dev/null 2>&1 && return 0
    echo "openbox did not start on $DISPLAY (try $pokus):" >&2
    cat "$PRACA/wm.log" "$PRACA/xvfb.log" >&2
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  done
  WM_PID=""
  exit 1
}

# Starts the game in a folder (the checkout by default, for its images/) and waits for its
# main window; sets OKNO to the window id and reads its geometry.
spusti_hru() {
  local priecinok=${1:-$NAUVIK_SRC}
  (cd "$priecinok" && exec "$NAUVIK") >"$PRACA/hra.out" 2>"$PRACA/hra.err" &
  HRA_PID=$!
  OKNO=""
  cakaj 30 najdi_okno || { echo "the game window did not appear" >&2; exit 1; }
  geometria
}
najdi_okno() {
  OKNO=$(xdotool search --all --onlyvisible --pid "$HRA_PID" --name '^Nauvik$' 2>/dev/null | head -n1)
  [ -n "$OKNO" ]
}

# Screen position of the playfield: the bottom 640 x 480 of the window's client area, under
# the menu bar. HORE is the top of the client area, MENU the height of the menu bar.
geometria() {
  local info
  info=$(xwininfo -id "$OKNO")
  LX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  HORE=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  local vyska
  vyska=$(awk '/Height:/ {print $2}' <<<"$info")
  MENU=$((vyska - 480))
  HY=$((HORE + MENU))
}

# Waits until the game process has ended and sets KOD to its exit status.
cakaj_na_koniec() {
  local limit=$1
  cakaj "$limit" bash -c "! kill -0 $HRA_PID 2>/dev/null" || return 1
  KOD=0
  wait "$HRA_PID" || KOD=$?
  HRA_PID=""
}

# Screenshot of the playfield (or of a screen rectangle W H X Y) into a file.
snimka() {
  local subor=$PRACA/$1.png
  local geo=${2:-640x480+$LX+$HY}
  import -silent -window root -crop "$geo" +repage "$subor"
  echo "$subor"
}

# Pixels of exactly one colour in an image (optionally in a rectangle WxH+X+Y of it).
pocet_farby() {
  local obr=$1 farba=$2 vyrez=${3:-}
  local orez=()
  [ -n "$vyrez" ] && orez=(-crop "$vyrez" +repage)
  convert "$obr" "${orez[@]}" -fill black +opaque "$farba" -fill white -opaque "$farba" \
    -format '%[fx:round(mean*w*h)]\n' info:
}

# The rocks: a mask of their green under the surface (above it the status bars use the same
# green). Rocks are drawn last and never move, so the mask stands for the level as built.
skaly() {
  convert "$1" -crop 640x379+0+101 +repage -fill black +opaque '#008000' -fill white \
    -opaque '#008000' "$2"
}

# Bounding box WxH+X+Y of the pixels of one colour; "" when there are none.
obdlznik_farby() {
  local obr=$1 farba=$2
  [ "$(pocet_farby "$obr" "$farba")" -gt 0 ] || { echo ""; return; }
  convert "$obr" -fill black +opaque "$farba" -fill white -opaque "$farba" -format '%@\n' info:
}

# Number of pixels in which two images differ.
rozdiel() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}
rovnake() { [ "$(rozdiel "$1" "$2")" = "0" ]; }
rozne() { [ "$(rozdiel "$1" "$2")" != "0" ]; }

klavesy() {
  xdotool windowactivate --sync "$OKNO" 2>/dev/null || true
  xdotool key --delay 30 "$@"
}

klik() {  # klik X Y (screen)
  xdotool mousemove --sync "$1" "$2" click 1
}

# Screen x of the centre of the n-th caption of the menu bar, found from its dark text pixels.
x_menu() {
  local n=$1 riadok=$PRACA/menu.png
  import -silent -window root -crop "640x1+$LX+$((HORE + MENU / 2))" +repage "$riadok"
  convert "$riadok" -colorspace gray -threshold 50% -depth 8 txt:- | awk -v n="$n" -v lx="$LX" '
    /^[0-9]+,0:/ {
      split($1, p, ","); x = p[1] + 0
      if ($0 ~ /black|#000000/) {
        if (x - posledny > 12 || zaciatok == "") { slovo++; zaciatok = x; z[slovo] = x }
        k[slovo] = x; posledny = x
      }
    }
    END { if (slovo >= n) print lx + int((z[n] + k[n]) / 2); else exit 1 }'
}

# The visible window of the game with this title, other than the main window.
okno_s_nazvom() {
  xdotool search --all --onlyvisible --pid "$HRA_PID" --name "$1" 2>/dev/null | grep -vx "$OKNO" || true
}

# Client rectangle of a window: sets OX OY OW OH.
rozmery() {
  # xwininfo without an id would wait for a click.
  [ -n "$1" ] || { zle "no window to measure"; return 1; }
  local info
  info=$(xwininfo -id "$1")
  OX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  OY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  OW=$(awk '/Width:/ {print $2}' <<<"$info")
  OH=$(awk '/Height:/ {print $2}' <<<"$info")
}

# The close button of a window's frame (openbox puts it at the right end of the title bar).
zavri_krizikom() {
  local ramik
  ramik=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r _ vpravo hore _ <<<"$ramik"
  rozmery "$1"
  klik $((OX + OW + vpravo - 11)) $((OY - hore / 2))
}

# Centre of the diver on the playfield ("x y"), from the colours of his suit and tank that no
# other picture uses; "" when he is not on it.
hrac() {
  local obr=$1 oznacene=$PRACA/hrac.png
  convert "$obr" -fill '#FF00FF' -opaque '#E8761C' -opaque '#B05014' -opaque '#FCB860' \
    -opaque '#4E505E' -opaque '#30323E' "$oznacene"
  local o
  o=$(obdlznik_farby "$oznacene" '#FF00FF')
  [ -z "$o" ] && { echo ""; return; }
  awk -F'[x+]' '{ print int($3 + $1 / 2), int($4 + $2 / 2) }' <<<"$o"
}

# A game is running: the status display's energy bar has its white outline.
stav_je() { [ "$(pocet_farby "$(snimka stav)" white 102x1+59+9)" = 102 ]; }

drz() {  # drz KEY SECONDS: holds a game key
  xdotool windowactivate --sync "$OKNO" 2>/dev/null || true
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

# The playfield is showing frames: the water surface is the white row 100.
hladina_biela() {
  [ "$(pocet_farby "$(snimka hladina)" white 640x1+0+100)" = 640 ]
}

# The About window's whole text into a file: pomoc > O Hre, a click into the text, Ctrl+A, Ctrl+C.
text_about() {
  local xm
  xm=$(x_menu 3)  # before the menu opens: its open caption is not dark text
  klik "$xm" $((HORE + MENU / 2))
  sleep 0.5
  klik "$xm" $((HORE + MENU + 12))
  cakaj 10 bash -c "xdotool search --onlyvisible --pid $HRA_PID --name '^About\$' >/dev/null" ||
    { zle "About did not open"; return 1; }
  rozmery "$(okno_s_nazvom '^About$' | head -n1)"
  klik $((OX + 100)) $((OY + 100))
  xdotool key --delay 30 ctrl+a ctrl+c
  sleep 0.3
  timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null || true
}
