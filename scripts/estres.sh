#!/bin/sh
# The placement stage and the Release build's other tests under load, as CI meets them on a
# machine of two cores: runs scripts/escritorio.sh N times in a row, then every other test R
# times in a row (ctest --repeat until-fail:R), all on two cores while every other core is kept
# busy. A test that waits for a window, a desktop, a server or a search must stay green here.
#
# Usage: scripts/estres.sh [N] [build folder] [R]   (default: 20 runs, build, 20 times)
# Prints one line per run and the counts at the end; the logs are kept in <build>/estres/.
# Ends with a non-zero status when any run was red.
set -e
cd "$(dirname "$0")/.."
N=${1:-20}
BUILD=${2:-build}
R=${3:-20}
for cuenta in "$N" "$R"; do
  case "$cuenta" in
    '' | *[!0-9]* | 0)
      echo "estres.sh: a count of runs is a whole number above 0, not '$cuenta'" >&2
      exit 1
      ;;
  esac
done
for programa in taskset nproc; do
  if ! command -v "$programa" >/dev/null 2>&1; then
    echo "estres.sh: $programa is not installed" >&2
    exit 1
  fi
done
if [ ! -d "$BUILD" ]; then
  echo "estres.sh: no build folder $BUILD (scripts/test.sh or cmake makes it)" >&2
  exit 1
fi
CPUS=$(nproc)
if [ "$CPUS" -lt 2 ]; then
  echo "estres.sh: the machine has $CPUS core; two are needed" >&2
  exit 1
fi
# The two cores the tests run on, and the load on every other core.
NUCLEOS=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | while IFS=- read -r a b; do
  seq "$a" "${b:-$a}"
done | head -n 2 | paste -sd, -)
CARGAS=
terminar() {
  # shellcheck disable=SC2086
  if [ -n "$CARGAS" ]; then kill $CARGAS 2>/dev/null || true; fi
}
trap terminar EXIT INT TERM
for c in $(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | while IFS=- read -r a b; do
  seq "$a" "${b:-$a}"
done | tail -n +3); do
  taskset -c "$c" sh -c 'while :; do :; done' &
  CARGAS="$CARGAS $!"
done
echo "estres.sh: tests on cores $NUCLEOS; busy loops on $(echo "$CARGAS" | wc -w) other cores"
REG="$BUILD/estres"
mkdir -p "$REG"
verdes=0
rojas=0
i=1
while [ "$i" -le "$N" ]; do
  if taskset -c "$NUCLEOS" scripts/escritorio.sh "$BUILD" >"$REG/escritorio-$i.log" 2>&1; then
    verdes=$((verdes + 1))
    echo "placement run $i: green"
  else
    rojas=$((rojas + 1))
    echo "placement run $i: RED ($REG/escritorio-$i.log):"
    grep -E 'FAIL!|Failed|failed under|\*\*\*' "$REG/escritorio-$i.log" | head -n 6 | sed 's/^/    /'
  fi
  i=$((i + 1))
done
echo "placement stage: $verdes of $N runs green, $rojas red"
# The other tests of the Release build, each R times in a row unless one run is red, as
# scripts/test.sh runs them.
otras=green
QT_QPA_PLATFORM=offscreen taskset -c "$NUCLEOS" scripts/ctest_entero.sh --test-dir "$BUILD" \
  --output-on-failure -j 2 --repeat until-fail:"$R" -E '^wtest_' >"$REG/nucleo.log" 2>&1 ||
  otras=RED
QT_QPA_PLATFORM=offscreen LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 taskset -c "$NUCLEOS" \
  scripts/ctest_entero.sh --test-dir "$BUILD" --output-on-failure -j 2 --repeat until-fail:"$R" \
  -R '^wtest_' -LE escritorio >"$REG/ventanas.log" 2>&1 || otras=RED
for f in "$REG/nucleo.log" "$REG/ventanas.log"; do
  grep -E 'tests passed|The following tests FAILED' -A 20 "$f" | grep -vE '^$' | head -n 12
done
echo "other tests, each $R times in a row: $otras"
[ "$rojas" -eq 0 ] && [ "$otras" = green ]
