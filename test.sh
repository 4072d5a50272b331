#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest, as in
# `./test.sh -R Storage`; `PRESET=sanitize ./test.sh` runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${PRESET:-default}

tools/install-packages.sh build test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
