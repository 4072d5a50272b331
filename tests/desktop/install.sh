#!/bin/bash
# Installs the built game (from the build folder $1) under a fresh prefix, as a package would, and
# checks what the desktop takes from there: the entry, the icon in every size, and the metainfo
# that software centres read, which names the entry by the component's id and this release.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

component=org.tessivar.ombrel
grep -qxF "Exec=\"$(cd "$prefix" && pwd)/bin/tessivar\"" "$share/applications/$component.desktop"
[[ -s $share/icons/hicolor/scalable/apps/tessivar.svg ]]
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/tessivar.png
  [[ -s $icon ]] || { echo "no $icon"; exit 1; }
  # A PNG gives its width and height, four bytes each, from its 17th byte on.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*2^24 + $2*2^16 + $3*2^8 + $4, $5*2^24 + $6*2^16 + $7*2^8 + $8}')
  [[ $width == "$size" && $height == "$size" ]] || { echo "$icon is ${width}x$height"; exit 1; }
done

# The newest release that the metainfo lists is the game's own version.
version=$("$prefix/bin/tessivar" --version)
release=$(grep -o -m1 '<release version="[^"]*"' "$share/metainfo/$component.metainfo.xml" || true)
[[ $release == "<release version=\"${version##* }\"" ]] || { echo "$release, not $version"; exit 1; }
# Not even a pedantic hint: those are what software centres leave out or mark down.
report=$(appstreamcli validate-tree --pedantic --no-net "$prefix")
if grep -E '^ *[EWIP]: ' <<<"$report"; then exit 1; fi
