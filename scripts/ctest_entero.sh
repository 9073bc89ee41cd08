#!/bin/sh
# ctest with its arguments, where a test ctest did not run (disabled, or skipped by its return
# code) fails the run too, as a skip inside a test program does (tests/CMakeLists.txt).
registro=$(mktemp)
{ ctest "$@" && r=0 || r=$?; echo "$r" >"$registro.rc"; } 2>&1 | tee "$registro"
rc=$(cat "$registro.rc")
if grep -q 'The following tests did not run' "$registro"; then
  echo "ERROR: hay pruebas que ctest no ha ejecutado (ver arriba)" >&2
  rc=1
fi
rm -f "$registro" "$registro.rc"
exit "$rc"
