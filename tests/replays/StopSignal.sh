#!/bin/sh
# A headless run that would go on for hours ends cleanly on SIGTERM and on
# Ctrl-C (SIGINT): it stops stepping, shuts the game down, logs why and exits
# with 128 + the signal's number.
#   StopSignal.sh GAME OUT
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
# Hours of game time; still frames are cheap, so many of them.
i=0
: > "$out/long.txt"
while [ $i -lt 500 ]; do echo 'wait 16666' >> "$out/long.txt"; i=$((i + 1)); done
for pair in TERM:143 INT:130; do
  signal=${pair%%:*}
  expected=${pair##*:}
  data="$out/data-$signal"
  mkdir -p "$data"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --script "$out/long.txt" --scene Placeholder \
    --data-dir "$data" --screenshot-dir "$out" > "$out/console-$signal.txt" 2>&1 &
  pid=$!
  # Signal it once it is stepping frames (it names its renderer by then).
  tries=0
  until grep -q "drawing with" "$out/console-$signal.txt" 2>/dev/null; do
    tries=$((tries + 1))
    if [ $tries -gt 1200 ]; then echo "the run never started"; kill -KILL $pid; exit 1; fi
    sleep 0.05
  done
  kill -$signal $pid
  wait $pid
  code=$?
  if [ $code -ne $expected ]; then echo "SIG$signal: exit code $code, not $expected"; exit 1; fi
  if ! grep -q "stopped by SIG$signal: the script did not run to its end" "$data/game.log"; then
    echo "SIG$signal: the log does not say why the run stopped"; exit 1
  fi
done
echo "both signals end the run cleanly"
