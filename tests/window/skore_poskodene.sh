#!/usr/bin/env bash
# A score table with a damaged middle line: the first start says which file and line, in one
# printable line, keeps the damaged file aside and writes the good entries back at once, so
# that the next two starts show them with nothing more to say.
source "$(dirname "$0")/lib.sh"
spusti_x
TABULKA=$XDG_DATA_HOME/nauvik/skore.txt
mkdir -p "$(dirname "$TABULKA")"
{ printf 'nauvik-skore 1\n'
  printf '900\t3\t2\t2026-12-16T08:00:00\t-\tJana\n'
  printf '7\0zle\033[2J\n'
  printf '500\t2\t1\t2026-12-17T09:30:00\t-\tPeter\n'; } >"$TABULKA"
cp "$TABULKA" "$PRACA/poskodena"

spustenie() {  # spustenie N: the game started and quit
  spusti_hru
  cakaj 20 hladina_biela || zle "start $1: no frame drawn"
  klavesy ctrl+x
  cakaj_na_koniec 10 || zle "start $1: the game did not end"
  cp "$PRACA/hra.err" "$PRACA/hra$1.err"
}

spustenie 1
sprava=$(grep 'score table' "$PRACA/hra1.err" || true)
echo "$sprava"
over grep -q "skore.txt:3: " <<<"$sprava" -- "the message names the file and the line"
over test "$(grep -c 'score table' "$PRACA/hra1.err")" = 1 -- "in one line"
over test -z "$(tr -d '\n' <"$PRACA/hra1.err" | tr -d '[:print:]')" -- "of printable characters"
bokom=("$TABULKA".poskodeny-*)
over test "${#bokom[@]}" = 1 -- "the damaged file is kept aside"
over cmp -s "${bokom[0]}" "$PRACA/poskodena" -- "as it was"
over test "$(sed -n 1p "$TABULKA")" = "nauvik-skore 1" -- "a new table is written at once"
over grep -q "	Jana$" "$TABULKA" -- "with the entry before the damaged line"
over grep -q "	Peter$" "$TABULKA" -- "and the one after it"

for n in 2 3; do
  spustenie "$n"
  over test -z "$(grep 'score table' "$PRACA/hra$n.err" || true)" -- "start $n: nothing to say"
  over test "$(grep -c 'Jana$\|Peter$' "$TABULKA")" = 2 -- "start $n: both entries are still there"
  bokom=("$TABULKA".poskodeny-*)
  over test "${#bokom[@]}" = 1 -- "start $n: nothing more set aside"
done
koniec_testu
