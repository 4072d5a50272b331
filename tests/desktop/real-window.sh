#!/bin/bash
# Runs the game ($1) on an X server without a sound device: it refuses what it cannot do in plain
# words, takes input and a resize, and ends cleanly on each signal.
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

refuses "no display" env -u DISPLAY "$game" --data-dir "$data"
refuses "missing.toml" "$game" --data-dir "$data" --settings "$data/missing.toml"

for signal in TERM INT HUP; do
  "$game" --data-dir "$data" &
  running=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tessivar Ombrel")
  refuses "$data" "$game" --data-dir "$data"
  xdotool windowsize "$window" 500 400 mousemove --window "$window" 250 200 click 1 sleep 0.5
  kill -"$signal" $running
  wait $running
done
