#!/usr/bin/env bash
# World scores against a real nauvik-server on 127.0.0.1 with SQLite. A game played to game over
# with world scores off reaches no server; the name dialog offers them once, and taken up, the
# game is sent and proved with its score, its name (with markup) kept as typed. With the server
# stopped the next game waits in the queue, whole even when the game is killed right after the
# name dialog; started again, the game sends it and it is proved. A queued game the server
# refuses is told once. A world entry is watched from the Svet tab, its replay downloaded.
source "$(dirname "$0")/lib.sh"
: "${NAUVIK_SERVER:?path of nauvik-server}"
SERVER_PID=""
RELE_PID=""
DATABAZA=$PRACA/svet.sqlite
FRONTA=$XDG_DATA_HOME/nauvik/odoslat
TABULKA=$XDG_DATA_HOME/nauvik/skore.txt

# Starts the server on a port (0: any free one) and sets ADRESA.
spusti_server() {
  "$NAUVIK_SERVER" --listen "127.0.0.1:$1" --database "$DATABAZA" --workers 1 \
    >"$PRACA/server.out" 2>>"$PRACA/server.err" &
  SERVER_PID=$!
  cakaj 20 grep -q listening "$PRACA/server.out" || { cat "$PRACA/server.err" >&2; exit 1; }
  ADRESA=$(sed -n '1s|.*listening on \(http://[^ ]*/\).*|\1|p' "$PRACA/server.out")
}
zastav_server() {
  kill "$SERVER_PID"
  wait "$SERVER_PID" || true
  SERVER_PID=""
}
trap 'for p in "$SERVER_PID" "$RELE_PID"; do [ -z "$p" ] || kill "$p" 2>/dev/null || true; done
      upratanie' EXIT

# The game reaches the server through a relay that counts its connections (RELE: its address),
# so "no request at all" covers every kind of request, not only submissions.
spusti_rele() {
  python3 "$(dirname "$0")/pocitadlo_spojeni.py" "$1" "$PRACA/spojenia" >"$PRACA/rele.out" &
  RELE_PID=$!
  cakaj 20 grep -q listening "$PRACA/rele.out" || zle "the relay did not start"
  RELE="http://127.0.0.1:$(awk '{ print $2 }' "$PRACA/rele.out")/"
}
spojenia() { cat "$PRACA/spojenia"; }

# Submissions the server has answered, of any kind.
podania() {
  curl -sf "${ADRESA}metrics" | awk '/^nauvik_submissions_total/ { s += $2 } END { print s + 0 }'
}
# The score of a name in the local table.
skore_v_tabulke() { awk -F'\t' -v m="$1" '$6 == m { print $1 }' "$TABULKA"; }
# The world's entry of a name: "score status".
vo_svete() {
  curl -sf --max-time 10 "${ADRESA}api/v1/scores?difficulty=2" |
    jq -r --arg m "$1" '.scores[] | select(.name == $m) | "\(.score) \(.status)"'
}
# je_vo_svete NAME "SCORE STATUS": the world's table lists the name once, so; a busy server may
# answer a moment late.
je_vo_svete() { [ "$(vo_svete "$1")" = "$2" ]; }
# over_svet NAME "SCORE STATUS" DESCRIPTION: that check, with what the table held when it fails.
over_svet() {
  if cakaj 15 je_vo_svete "$1" "$2"; then
    dobre "$3"
  else
    zle "$3"
    echo "  the world's table: $(curl -s --max-time 10 "${ADRESA}api/v1/scores?difficulty=2")"
  fi
}
# The queue file of a name, and its state.
subor_fronty() { grep -lx "meno $1" "$FRONTA"/*.txt 2>/dev/null | head -n1; }
stav_vo_fronte() { sed -n 's/^stav //p' "$(subor_fronty "$1")" 2>/dev/null; }
stav_je_vo_fronte() { [ "$(stav_vo_fronte "$1")" = "$2" ]; }
okno_je() { [ -n "$(okno_s_nazvom "$1")" ]; }
okno_nie_je() { ! okno_je "$1"; }

# One game to its end: diving down at once, three lives drown (about two minutes).
# Each game holds the key for its own number of seconds: the server keeps one entry per replay,
# so two games pressed alike to the tick would be one entry under the first name.
odohraj_do_konca() {  # odohraj_do_konca SECONDS
  klavesy F2
  over cakaj 5 stav_je -- "F2 starts a game"
  xdotool keydown Down
  sleep "$1"
  xdotool keyup Down
  over cakaj 420 okno_je '^Koniec hry$' -- "the game ends and asks for a name"
  xdotool windowactivate --sync "$(okno_s_nazvom '^Koniec hry$' | head -n1)" 2>/dev/null || true
}

spusti_server 0
spusti_rele "$(sed 's|.*:\([0-9]*\)/$|\1|' <<<"$ADRESA")"
echo "server at $ADRESA, the game's way to it $RELE"
# The notices on, as a player has them; world scores off (the default), the address of the
# test's server through the relay.
nastavenia '[obrazovka]' 'mierka=1' 'oznamy=true' 'pauzaKedNeaktivne=false' '[online]' \
  "adresa=$RELE"
spusti_x
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
odohraj_do_konca 1
over test "$(podania)" = 0 -- "with world scores off the server got nothing"
over test "$(spojenia)" = 0 -- "with world scores off the game made no connection at all"
import -silent -window root "$PRACA/meno.png"
# The offer follows the name: Tab, space takes it up.
xdotool type --delay 40 "<b>x</b>"
xdotool key Tab space Return
over cakaj 10 okno_je '^Najlepsie skore$' -- "the score window opens"
over cakaj 30 stav_je_vo_fronte '<b>x</b>' overene -- "the game is sent and proved"
over test "$(spojenia)" -gt 0 -- "through the relay the test counts"
prve=$(skore_v_tabulke '<b>x</b>')
over_svet '<b>x</b>' "$prve proved" "the world's table has it with its score ($prve) and its name as typed"
over grep -qx 'zapnute=true' "$NASTAVENIA" -- "world scores are on from now"
over grep -qx 'ponuknute=true' "$NASTAVENIA" -- "and offered no more"

# The Svet tab, for a look.
xdotool windowactivate --sync "$(okno_s_nazvom '^Najlepsie skore$' | head -n1)" 2>/dev/null || true
xdotool key alt+s
sleep 2
import -silent -window root "$PRACA/svet1.png"
# Its entry watched: the replay downloaded from the server and played in the main window.
xdotool key alt+p
over cakaj 10 stav_je -- "Prehrat plays the world entry's game in the main window"
over test -n "$(ls "$XDG_DATA_HOME"/nauvik/svet/*.replay 2>/dev/null)" -- "its replay was downloaded"
klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"

# The server stopped: the next game waits in the queue, and a kill right after the name dialog
# leaves it whole.
zastav_server
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn after the restart"
odohraj_do_konca 2
over test -z "$(find "$XDG_DATA_HOME" -name '*.poskodeny*')" -- "nothing was set aside"
xdotool type --delay 40 "Druhy"
xdotool key Return
over cakaj 10 okno_je '^Najlepsie skore$' -- "the score window opens"
kill -9 "$HRA_PID"
wait "$HRA_PID" 2>/dev/null || true
HRA_PID=""
druhe=$(skore_v_tabulke Druhy)
subor=$(subor_fronty Druhy)
over test -n "$subor" -- "the game killed after the name dialog is in the queue"
if [ -n "$subor" ]; then
  over test "$(head -n1 "$subor")" = "nauvik-odoslat 1" -- "its queue file names its format"
  over grep -qE '^(caka|odosiela)$' <<<"$(stav_vo_fronte Druhy)" -- \
    "it waits to be sent ($(stav_vo_fronte Druhy))"
  over grep -qx "skore $druhe" "$subor" -- "with its score ($druhe)"
  over grep -q ' koniecHry$' <(tail -n1 "$subor") -- "and its whole replay, to the game over"
fi

# A game whose replay the server will refuse, queued by an earlier run.
printf '%s\n' 'nauvik-odoslat 1' 'meno Zly' 'stav caka' 'skore 5' 'level 1' 'obtiaznost 2' \
  'datum 2026-12-17T20:00:00' 'zaznam' 'nauvik-replay 1' 'toto nie je zaznam' \
  >"$FRONTA/hra-00000000-000000-000.txt"

# The server back on the same address, the game started again: it is sent and proved.
spusti_server "$(sed 's|.*:\([0-9]*\)/$|\1|' <<<"$ADRESA")"
spusti_hru
over cakaj 60 stav_je_vo_fronte Druhy overene -- "at the next start the queued game is sent and proved"
over cakaj 60 stav_je_vo_fronte Zly odmietnute -- "a game the server refuses is marked refused"
over grep -q '^dovod damaged at line' "$(subor_fronty Zly)" -- "with the server's reason"
over cakaj 10 okno_je '^Nauvik$' -- "the player is told why"
over grep -qx 'ohlasene 1' "$(subor_fronty Zly)" -- "once: the queue remembers it was told"
xdotool windowactivate --sync "$(okno_s_nazvom '^Nauvik$' | head -n1)" 2>/dev/null || true
xdotool key Return
over cakaj 10 okno_nie_je '^Nauvik$' -- "the message closes"
over_svet Druhy "$druhe proved" "the world's table has it with its score ($druhe)"
over_svet '<b>x</b>' "$prve proved" "the first game is there once"
klik "$(x_menu 1)" $((HORE + MENU / 2))
sleep 0.5
xdotool key Down Down Down Return
over cakaj 10 okno_je '^Najlepsie skore$' -- "Hra > Najlepsie skore opens"
xdotool windowactivate --sync "$(okno_s_nazvom '^Najlepsie skore$' | head -n1)" 2>/dev/null || true
xdotool key alt+s
sleep 2
import -silent -window root "$PRACA/svet2.png"
klavesy ctrl+x
cakaj_na_koniec 10 || zle "Ctrl+X did not end the program"
cat "$PRACA/server.err"
koniec_testu
