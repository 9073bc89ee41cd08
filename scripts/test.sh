#!/bin/sh
# Installs the dependencies, builds everything and runs every test:
# a plain build, then a build under AddressSanitizer and UBSan. The plain build's window
# tests run in a Spanish player's locale, the sanitizer build's tests in the C locale. The
# placement tests (label "escritorio") run on an X server with a window manager, not offscreen.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$JOBS"
# Every ctest run fails on a test it did not run (scripts/ctest_entero.sh).
scripts/ctest_entero.sh --test-dir build --output-on-failure -j "$JOBS" -E '^wtest_'
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 scripts/ctest_entero.sh --test-dir build --output-on-failure \
  -j "$JOBS" -R '^wtest_' -LE escritorio
scripts/escritorio.sh build
# Without precompiled headers: a file that uses what it does not include, which the precompiled
# headers of the plain build bring in, fails the build here.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVENTO_SANITIZE=ON -DMARVENTO_BENCH=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
cmake --build build-asan -j "$JOBS"
# A callback that reads a returned function's locals fails at once, not by timing.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_stack_use_after_return=1 LANG=C LC_ALL=C \
  scripts/ctest_entero.sh --test-dir build-asan --output-on-failure -j "$JOBS" -LE escritorio
# Every fuzz target (clang and libFuzzer from Debian), side by side, over its committed corpus
# and regression cases, from a fixed seed for a fixed number of executions: one result per
# commit. Twice, one run after the other, the second called with a larger environment, so
# that a target whose two runs search differently (another input found, another corpus,
# coverage or features) fails by its name: a fault one search reaches and the other does not
# would give one commit two results. The hunt from random seeds is scripts/fuzz.sh SECONDS.
scripts/fuzz.sh --comparar
