#!/usr/bin/env bash
# Builds and runs every test: once normally (then once more shuffled), once
# under AddressSanitizer and UndefinedBehaviorSanitizer. Benchmarks are built
# but not run (bench/).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
morvi_setup
jobs=$(morvi_jobs)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVI_BUILD_TESTS=ON -DMORVI_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# Once more, each test program whole in one process with its tests in a new
# order, so that a test leaning on another's leftovers fails. The seed is
# printed to play a failing order again (MORVI_TEST_SEED=N ./test.sh).
seed=${MORVI_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
echo "Shuffled run with GTEST_RANDOM_SEED=$seed"
GTEST_RANDOM_SEED=$seed ctest --test-dir build/test -C Shuffled -L shuffled --output-on-failure -j "$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMORVI_BUILD_TESTS=ON -DMORVI_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
