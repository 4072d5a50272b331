#!/bin/bash
# Installs the built game (from the build folder $1) under a fresh prefix, as a package would, and
# checks what the desktop takes from there: the entry, the icon in every size, and the metainfo
# that software centres read.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

grep -qxF "Exec=\"$(cd "$prefix" && pwd)/bin/tessivar\"" "$share/applications/tessivar.desktop"
[[ -s $share/icons/hicolor/scalable/apps/tessivar.svg ]]
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tessivar.png
  [[ -s $icon ]] || { echo "no $icon"; exit 1; }
  # A PNG gives its width and height, four bytes each, from its 17th byte on.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*2^24 + $2*2^16 + $3*2^8 + $4, $5*2^24 + $6*2^16 + $7*2^8 + $8}')
  [[ $width == "$size" && $height == "$size" ]] || { echo "$icon is ${width}x$height"; exit 1; }
done
appstreamcli validate --no-net "$share/metainfo/org.tessivar.ombrel.metainfo.xml"
