#!/usr/bin/env bash
# The score table under SIGKILL and beside other games: a writer killed at random moments
# leaves a table that reads whole every time, and two games adding at once keep every entry.
set -euo pipefail
: "${PISAR:?path of nauvik-pisar-skore}"
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d /tmp/nauvik-skore.XXXXXX)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
chyby=0

for i in $(seq 1 60); do
  "$PISAR" loop hrac &
  pid=$!
  sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  # Killed before its first table was written: there is none yet, the old state.
  [ -e "$XDG_DATA_HOME/nauvik/skore.txt" ] || continue
  if ! "$PISAR" check >/dev/null; then
    echo "FAIL: after kill $i the table does not read whole:" >&2
    cat "$XDG_DATA_HOME/nauvik/skore.txt" >&2 || true
    chyby=$((chyby + 1))
  fi
done
ls "$XDG_DATA_HOME/nauvik" | grep -q poskodeny && { echo "FAIL: a table was set aside" >&2; chyby=$((chyby + 1)); }
echo "ok: 60 kills, the table always whole"

rm -rf "${XDG_DATA_HOME:?}/nauvik"
"$PISAR" add prvy 5 &
a=$!
"$PISAR" add druhy 5 &
b=$!
wait "$a" && wait "$b" || { echo "FAIL: a writer failed" >&2; chyby=$((chyby + 1)); }
pocet=$("$PISAR" check | wc -l)
if [ "$pocet" = 10 ]; then echo "ok: two games at once, all 10 entries kept"; else
  echo "FAIL: $pocet entries kept of 10:" >&2; "$PISAR" check >&2; chyby=$((chyby + 1)); fi
[ "$chyby" = 0 ]
