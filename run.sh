#!/usr/bin/env bash
# Builds the game in Release and starts it. Arguments go to the game (--help lists them).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
morvi_setup
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMORVI_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(morvi_jobs)" --target morvi
exec build/release/morvi "$@"
