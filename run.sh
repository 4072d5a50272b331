#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that relative paths among the arguments keep their meaning.
(
  cd "$root"
  tools/install-packages.sh build
  [[ -f build/build.ninja ]] || cmake --preset default
  cmake --build --preset default --target tessivar
) >&2
exec "$root/build/tessivar" "$@"
