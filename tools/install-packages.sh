#!/usr/bin/env bash
# Installs what is missing of the named groups of debian-packages.txt. Needs root or sudo only then.
set -euo pipefail
list="$(dirname "$0")/../debian-packages.txt"

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: see debian-packages.txt for what has to be installed." >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
missing=()
while read -r group packages; do
  [[ " $* " == *" $group "* ]] || continue
  for package in $packages; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
done <"$list"
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")
fi

echo "Installing ${missing[*]}" >&2
# One unreachable source need not stop the install, which fails by itself if it has to.
"${as_root[@]}" apt-get update || true
"${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
