#!/bin/bash
# Runs the game ($1) on an X server without a sound device: it refuses what it cannot do in plain
# words, in a dialog too where there is a display, takes input and a resize, and ends cleanly on each
# signal.
set -eu
game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none XDG_RUNTIME_DIR=$data

# refuses WORDS COMMAND...
refuses() {
  local words=$1 said
  shift
  if said=$(timeout 20 "$@" 2>&1) || [[ $said != *"$words"* ]]; then
    echo "expected a refusal with \"$words\", got: $said"
    exit 1
  fi
}

# refusesInADialog WORDS COMMAND...: the same, and the player sees it in a dialog, which the game
# waits for until it is closed.
refusesInADialog() {
  local words=$1 running dialog tries=0
  shift
  "$@" 2>"$data/said" &
  running=$!
  until dialog=$(xwininfo -name "Tessivar Ombrel cannot start" 2>/dev/null | awk '/Window id/ {print $4}')
        [[ -n $dialog ]]; do
    (( ++tries < 200 )) || { echo "no dialog for \"$words\""; exit 1; }
    sleep 0.1
  done
  sleep 0.5
  kill -0 $running || { echo "the dialog for \"$words\" did not wait"; exit 1; }
  xdotool windowfocus "$dialog" key Return
  for (( tries = 0; tries < 100; ++tries )); do kill -0 $running 2>/dev/null && sleep 0.1; done
  if wait $running || [[ $(<"$data/said") != *"$words"* ]]; then
    echo "expected a refusal with \"$words\", got: $(<"$data/said")"
    exit 1
  fi
}

refuses "no display" env -u DISPLAY "$game" --data-dir "$data"

# Without a sound device the game says so in one line, and the sound library says nothing more,
# whichever driver is asked for.
if [[ ! -e /dev/snd ]]; then
  for driver in alsa default; do
    if [[ $driver == alsa ]]; then audio=(env SDL_AUDIODRIVER=alsa); else audio=(env -u SDL_AUDIODRIVER); fi
    "${audio[@]}" "$game" --data-dir "$data" 2>"$data/said" &
    running=$!
    timeout 30 xdotool search --sync --onlyvisible --name "Tessivar Ombrel" >/dev/null
    kill -TERM $running
    wait $running
    if [[ $(grep -c . "$data/said") != 1 || $(<"$data/said") != *"without sound"* ]]; then
      echo "expected one line on the missing sound device ($driver), got: $(<"$data/said")"
      exit 1
    fi
  done
fi
refusesInADialog "missing.toml" "$game" --data-dir "$data" --settings "$data/missing.toml"

for signal in TERM INT HUP; do
  "$game" --data-dir "$data" &
  running=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tessivar Ombrel")
  refusesInADialog "$data" "$game" --data-dir "$data"
  xdotool windowsize "$window" 500 400 mousemove --window "$window" 250 200 click 1 sleep 0.5
  kill -"$signal" $running
  wait $running
done
