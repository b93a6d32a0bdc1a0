#!/usr/bin/env bash
# Builds and runs every test: once normally, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Benchmarks are built but not run (bench/).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
morvi_setup
jobs=$(morvi_jobs)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVI_BUILD_TESTS=ON -DMORVI_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMORVI_BUILD_TESTS=ON -DMORVI_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
