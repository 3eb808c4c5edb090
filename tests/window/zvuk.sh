#!/usr/bin/env bash
# Sound through a real PulseAudio server with a null sink, whose monitor is recorded: the
# demonstration is silent, a dive and the harpoon are heard within 50 ms of their tick, nothing
# is heard while M has switched the sound off, and when the server goes away the game plays on
# with one line on stderr. Then the game without any sound server: it plays, one line.
#
# The game prints every effect it chooses with the moment of its tick (NAUVIK_ZVUK_ZAZNAM); the
# recorder stamps every block it reads on the same clock. The tick is the timer firing that
# also draws the frame showing the event, so the delay from it is the delay from that frame.
source "$(dirname "$0")/lib.sh"
NAHRAVKA="python3 $NAUVIK_SRC/tests/window/zvuk_nahravka.py"
PA_PID=""
NAHRAVAC_PID=""
zastav_zvuk() {
  local pid
  for pid in "$NAHRAVAC_PID" "$PA_PID"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  NAHRAVAC_PID=""
  PA_PID=""
}
trap 'zastav_zvuk; upratanie' EXIT

cas() { python3 -c 'import time; print(time.monotonic_ns())'; }
# Lines the game wrote on stderr other than its effect records.
hlasenia() { grep -v '^zvuk ' "$PRACA/hra.err" || true; }
# The moment of the first effect FILE chosen after the moment OD, heard (hra) or not (ticho).
efekt_po() {  # efekt_po FILE OD hra|ticho
  awk -v s="$1" -v od="$2" -v ako="$3" '$1 == "zvuk" && $2 == s && $3 >= od && $4 == ako {
    print $3; exit }' "$PRACA/hra.err" 2>/dev/null || true
}
# Peak level (dB) of the recording between two moments, measured by sox; -inf is silence.
spicka() {
  $NAHRAVKA vyrez "$PRACA/nahravka" "$1" "$2" "$PRACA/vyrez.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$PRACA/vyrez.raw" -n stats 2>&1 |
    awk '/^Pk lev dB/ {print $4}'
}
ticho() {  # ticho PEAK: below -60 dBFS (the null sink gives exact zeros with nothing playing)
  [ "$1" = "-inf" ] || awk -v p="$1" 'BEGIN { exit !(p < -60) }'
}
drz() {
  xdotool windowactivate --sync "$OKNO" 2>/dev/null || true
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}
stav_je() { [ "$(pocet_farby "$(snimka stav)" white 102x1+59+9)" = 102 ]; }
zmenilo_sa() { rozne "$1" "$(snimka "$2")"; }
# Checks that the effect FILE was chosen after the moment OD and heard within 50 ms.
pocut_do_50ms() {  # pocut_do_50ms FILE OD
  local t d
  t=$(efekt_po "$1" "$2" hra)
  [ -n "$t" ] || { zle "$1: not chosen after the event"; return; }
  d=$($NAHRAVKA nastup "$PRACA/nahravka" "$t")
  case "$d" in
    ticho) zle "$1: nothing heard within 300 ms of its tick" ;;
    rusene) echo "note: $1 began while another sound rang; its delay is not measured" ;;
    *) over awk -v d="$d" 'BEGIN { exit !(d <= 50) }' -- "$1 heard $d ms after its tick" ;;
  esac
}

# Our own server: its socket, runtime folder and settings under the test's folder, a null sink
# as its only output. Root may run it so when HOME and XDG_RUNTIME_DIR are its own.
mkdir -m 700 "$PRACA/run" "$PRACA/domov"
export HOME=$PRACA/domov XDG_RUNTIME_DIR=$PRACA/run
export PULSE_SERVER=unix:$PRACA/run/pulse-native
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
  --load="module-native-protocol-unix socket=$PRACA/run/pulse-native" \
  --load="module-null-sink sink_name=nauvik_test" >"$PRACA/pulse.log" 2>&1 &
PA_PID=$!
cakaj 10 pactl info >/dev/null 2>&1 || { cat "$PRACA/pulse.log" >&2; echo "PulseAudio did not start" >&2; exit 1; }

spusti_x
export NAUVIK_ZVUK_ZAZNAM=1
spusti_hru
cakaj 20 hladina_biela || zle "no frame drawn"
$NAHRAVKA nahraj nauvik_test.monitor "$PRACA/nahravka" &
NAHRAVAC_PID=$!
cakaj 5 test -s "$PRACA/nahravka.casy" || zle "the recorder got nothing from the sink's monitor"

t0=$(cas)
sleep 1.5
t1=$(cas)
over ticho "$(spicka "$t0" "$t1")" -- "the demonstration is silent"

klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
sleep 1
t_ponor=$(cas)
drz Down 0.6
sleep 1
pocut_do_50ms ponor.wav "$t_ponor"
t_hore=$(cas)
drz Up 1.2
sleep 1
pocut_do_50ms vynorenie.wav "$t_hore"

# The harpoon is the third weapon: Ctrl twice, then Space.
drz ctrl 0.1
sleep 0.2
drz ctrl 0.1
sleep 1.2
t_harpuna=$(cas)
drz space 0.1
sleep 1.5
pocut_do_50ms hod_harpuny.wav "$t_harpuna"

# M switches the sound off: the next dive and the way up are chosen but not heard.
klavesy m
sleep 0.3
t_vyp=$(cas)
drz Down 0.6
sleep 0.5
drz Up 1.2
sleep 1
t_vyp_koniec=$(cas)
# (Where the diver is when M is pressed depends on how he floated: he may dive or come up first.)
zvolene=$(awk -v od="$t_vyp" -v az="$t_vyp_koniec" '$1 == "zvuk" && $3 >= od && $3 <= az &&
  $4 == "ticho" && ($2 == "ponor.wav" || $2 == "vynorenie.wav")' "$PRACA/hra.err")
over test -n "$zvolene" -- "muted, the splashes are still chosen"
over test -z "$(awk -v od="$t_vyp" '$1 == "zvuk" && $3 >= od && $4 == "hra"' "$PRACA/hra.err")" \
  -- "muted, nothing is played"
over ticho "$(spicka "$t_vyp" "$t_vyp_koniec")" -- "muted, the recording is silent"

klavesy m
sleep 1.5
t_zap=$(cas)
drz space 0.1
sleep 1.5
pocut_do_50ms hod_harpuny.wav "$t_zap"
over test -z "$(hlasenia)" -- "nothing on stderr while the sound works"

# The server goes away while the game runs: silent from then on, one line, no stall. First
# the recording ends, and every effect the game played before is looked up in it: each must be
# heard, within 50 ms where nothing else rang just before it.
t_koniec=$(cas)
kill "$NAHRAVAC_PID"
wait "$NAHRAVAC_PID" 2>/dev/null || true
NAHRAVAC_PID=""
oneskorenia=()
nepocute=()
while read -r s t; do
  d=$($NAHRAVKA nastup "$PRACA/nahravka" "$t")
  case "$d" in
    ticho) nepocute+=("$s") ;;
    rusene) ;;
    *) oneskorenia+=("$d") ;;
  esac
done < <(awk -v az="$((t_koniec - 400000000))" '$1 == "zvuk" && $4 == "hra" && $3 < az {
  print $2, $3 }' "$PRACA/hra.err")
echo "delays from the tick to the sound (ms): ${oneskorenia[*]}"
over test "${#nepocute[@]}" = 0 -- "every effect played was heard (not heard: ${nepocute[*]:-none})"
over test "${#oneskorenia[@]}" -ge 3 -- "${#oneskorenia[@]} delays measured"
najdlhsie=$(printf '%s\n' "${oneskorenia[@]}" | sort -g | tail -n1)
over awk -v d="$najdlhsie" 'BEGIN { exit !(d <= 50) }' -- "the longest delay is $najdlhsie ms"

kill "$PA_PID"
wait "$PA_PID" 2>/dev/null || true
PA_PID=""
sleep 0.5
drz Down 0.6
pred=$(snimka po_serveri)
over cakaj 3 zmenilo_sa "$pred" po_serveri2 -- "with the server gone the game goes on"
# SDL notices the loss on its own thread: on a busy machine that can take a moment.
strata_hlasena() { grep -q 'sound device is gone' <(hlasenia); }
cakaj 10 strata_hlasena || true
over test "$(hlasenia | wc -l)" = 1 -- "one line on stderr: $(hlasenia)"
over grep -q 'sound device is gone' <(hlasenia) -- "the line says the sound is gone"
klavesy ctrl+x
if cakaj_na_koniec 10; then
  over test "$KOD" = 0 -- "Ctrl+X ends the program with status 0"
else
  zle "the game did not end on Ctrl+X with the server gone"
fi
zastav_zvuk
cp "$PRACA/hra.err" "$PRACA/hra_so_serverom.err"

# No sound server at all (and none started for us): the game plays, and says so once.
unset NAUVIK_ZVUK_ZAZNAM PULSE_SERVER
mkdir -m 700 "$PRACA/run2"
export XDG_RUNTIME_DIR=$PRACA/run2
printf 'autospawn = no\n' >"$PRACA/client.conf"
export PULSE_CLIENTCONFIG=$PRACA/client.conf
zaciatok=$SECONDS
spusti_hru
over cakaj 20 hladina_biela -- "without a sound server the game draws its frames"
klavesy F2
over cakaj 5 stav_je -- "F2 starts a game"
read -r _ y0 <<<"$(hrac "$(snimka h0)")"
drz Down 0.6
read -r _ y1 <<<"$(hrac "$(snimka h1)")"
over test "${y1:-0}" -gt "$((${y0:-0} + 5))" -- "the diver dives ($y0 -> $y1)"
if [ -e /dev/snd ]; then
  # A sound card of the machine's own may serve the game through ALSA without a server.
  over test "$(wc -l <"$PRACA/hra.err")" -le 1 -- "at most one line on stderr: $(cat "$PRACA/hra.err")"
else
  over test "$(wc -l <"$PRACA/hra.err")" = 1 -- "one line on stderr: $(cat "$PRACA/hra.err")"
  over grep -q '^nauvik: no sound' "$PRACA/hra.err" -- "the line says there is no sound"
fi
klavesy ctrl+x
if cakaj_na_koniec 10; then
  over test "$KOD" = 0 -- "Ctrl+X ends the program with status 0"
else
  zle "the game did not end on Ctrl+X"
fi
echo "the run without a server took $((SECONDS - zaciatok)) s"

koniec_testu
