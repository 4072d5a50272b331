#!/bin/bash
# Runs the game ($1) under a window manager on a 1024x600 screen: its first window fits the screen
# with its frame, F11 fills the screen, and F11 again brings the window back.
set -eu
game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none XDG_RUNTIME_DIR=$data HOME=$data

openbox >/dev/null 2>&1 &
for (( tries = 0; tries < 100; ++tries )); do
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break
  sleep 0.1
done

"$game" --data-dir "$data" 2>/dev/null &
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tessivar Ombrel$" | head -1)

# size WIDTH HEIGHT: waits for the window to have that size
size() {
  local geometry
  for (( tries = 0; tries < 50; ++tries )); do
    geometry=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    [[ $geometry == "$1x$2" ]] && return
    sleep 0.1
  done
  echo "expected the window at $1x$2, it is $geometry"
  exit 1
}

# The largest 16:9 window that fits in the screen with its frame, and no more than 1280x720.
until extents=$(xprop -id "$window" _NET_FRAME_EXTENTS) && [[ $extents == *=* ]]; do sleep 0.1; done
read -r left right top bottom < <(tr -d , <<<"$extents" | awk '{print $3, $4, $5, $6}')
room_width=$((1024 - left - right))
room_height=$((600 - top - bottom))
if (( room_width * 9 <= room_height * 16 )); then
  width=$room_width height=$((room_width * 9 / 16))
else
  width=$((room_height * 16 / 9)) height=$room_height
fi
size $width $height
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
if (( y - top < 0 || y + height + bottom > 600 )); then
  echo "the framed window runs from y $((y - top)) to $((y + height + bottom)), off a screen 600 high"
  exit 1
fi
xdotool key --window "$window" F11
size 1024 600
xdotool key --window "$window" F11
size $width $height
