#!/bin/sh
# Installs the dependencies, builds everything and runs every test:
# a plain build, then a build under AddressSanitizer and UBSan. The plain build's window
# tests run in a Spanish player's locale, the sanitizer build's tests in the C locale.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
# ctest: and a test it did not run (disabled, or skipped by its return code) fails too, as a
# skip inside a test program does (tests/CMakeLists.txt).
ctest_entero() {
  registro=$(mktemp)
  { ctest "$@" && r=0 || r=$?; echo "$r" >"$registro.rc"; } 2>&1 | tee "$registro"
  rc=$(cat "$registro.rc")
  if grep -q 'The following tests did not run' "$registro"; then
    echo "ERROR: hay pruebas que ctest no ha ejecutado (ver arriba)" >&2
    rc=1
  fi
  rm -f "$registro" "$registro.rc"
  return "$rc"
}
JOBS=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$JOBS"
ctest_entero --test-dir build --output-on-failure -j "$JOBS" -E '^wtest_'
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 ctest_entero --test-dir build --output-on-failure -j "$JOBS" -R '^wtest_'
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVENTO_SANITIZE=ON -DMARVENTO_BENCH=OFF
cmake --build build-asan -j "$JOBS"
LANG=C LC_ALL=C ctest_entero --test-dir build-asan --output-on-failure -j "$JOBS"
# A few seconds of every fuzz target (clang and libFuzzer from Debian), side by side.
scripts/fuzz.sh 5
