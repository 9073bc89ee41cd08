#!/bin/sh
# Builds every fuzz target (fuzz/fuzz_*.cpp: clang, libFuzzer, AddressSanitizer and UBSan)
# and runs each for the given time, as many at once as there are processors.
# Usage: scripts/fuzz.sh [seconds] [extra libFuzzer options...]
#   (the base file's target, fuzz_carga, runs at least FUZZ_SEGUNDOS_CARGA seconds, 30)
#   FUZZ_JOBS=n       targets run at once (default: nproc)
#   FUZZ_TARGETS=".." only these targets (names as in fuzz/, e.g. "fuzz_carga fuzz_cajas")
# Each target's corpus grows in build-fuzz/corpus/<target>, seeded with files the program's
# own writers produce (fuzz/semillas.cpp); a failing input is kept in build-fuzz/fallos/,
# its log in build-fuzz/registros/, and the run ends with a non-zero status. One line per
# target sums its run up: executions, executions per second, corpus size.
set -e
cd "$(dirname "$0")/.."
OUT=build-fuzz

# One target (what the parallel runs below call): --uno TARGET SECONDS [options...]
if [ "$1" = "--uno" ]; then
  t=$2
  segundos=$3
  shift 3
  # The base file's loader has by far the most to explore (every filter's section, every
  # text and number form): it runs at least FUZZ_SEGUNDOS_CARGA seconds (30), alongside
  # the others, so that the test command's few seconds each still give it a real search.
  if [ "$t" = fuzz_carga ] && [ "$segundos" -lt "${FUZZ_SEGUNDOS_CARGA:-30}" ]; then
    segundos=${FUZZ_SEGUNDOS_CARGA:-30}
  fi
  dic=
  [ -f "fuzz/$t.dict" ] && dic="-dict=fuzz/$t.dict"
  estado=bien
  # shellcheck disable=SC2086
  "$OUT/$t" -max_total_time="$segundos" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$OUT/fallos/$t-" $dic "$@" "$OUT/corpus/$t" \
    >"$OUT/registros/$t.log" 2>&1 || estado=FALLO
  ejec=$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/registros/$t.log")
  porSeg=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$OUT/registros/$t.log")
  corpus=$(find "$OUT/corpus/$t" -type f | wc -l)
  printf '%-20s %-5s %11s ejecuciones %6s/s  corpus %5s\n' "$t" "$estado" "${ejec:-?}" \
    "${porSeg:-?}" "$corpus"
  if [ "$estado" != bien ]; then
    tail -60 "$OUT/registros/$t.log" >&2
    exit 1
  fi
  exit 0
fi

SEGUNDOS=${1:-60}
[ $# -gt 0 ] && shift
JOBS=${FUZZ_JOBS:-$(nproc)}
LANZADOR=
command -v ccache >/dev/null 2>&1 && LANZADOR=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S fuzz -B "$OUT" -G Ninja -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" $LANZADOR >/dev/null
cmake --build "$OUT" -j "$JOBS"

OBJETIVOS=${FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}
# The base-file target first: its longer run goes on beside the others'.
# shellcheck disable=SC2086
OBJETIVOS=$(printf '%s\n' $OBJETIVOS | awk '$0 == "fuzz_carga" { print; next } { r = r $0 "\n" }
  END { printf "%s", r }')
mkdir -p "$OUT/corpus" "$OUT/fallos" "$OUT/registros"
"$OUT/semillas" "$OUT/corpus"
cp tests/data/basefile/*.xml docs/ejemplo_base.xml "$OUT/corpus/fuzz_carga/"
for t in $OBJETIVOS; do mkdir -p "$OUT/corpus/$t"; done

# xargs runs them side by side and fails when any of them fails.
# shellcheck disable=SC2086
printf '%s\n' $OBJETIVOS | xargs -P "$JOBS" -I{} "$0" --uno {} "$SEGUNDOS" "$@"
