#!/bin/sh
# Builds every fuzz target (fuzz/fuzz_*.cpp: clang, libFuzzer, AddressSanitizer and UBSan)
# and runs them, as many at once as there are processors, in one of three ways:
#
#   scripts/fuzz.sh [seconds] [extra libFuzzer options...]
#     The hunt (60 s if no time is given): each target for that long from a random seed
#     (fuzz_carga at least FUZZ_SEGUNDOS_CARGA seconds, 30), starting from its committed
#     corpus (fuzz/corpus/<target>) and the seeds the program's own writers produce
#     (fuzz/semillas.cpp). The corpus grows in build-fuzz/corpus/<target>. A failing input
#     is kept in build-fuzz/fallos/ and copied into fuzz/corpus/<target>/ as fallo-<sha1>:
#     a regression case, to commit with its fix, that every later run goes through first.
#
#   scripts/fuzz.sh --fijo
#     The test command's run, with one result per commit: each target from seed 1 for a
#     fixed number of executions (ejecuciones, below) over a copy of its committed corpus
#     and the writers' seeds. It writes nothing into fuzz/corpus. Two such runs on one
#     build search alike: the same inputs found, the same corpus, coverage and features.
#
#   scripts/fuzz.sh --comparar [targets...]
#     The fixed run twice, one after the other, the second called with a larger environment,
#     which fails naming each target whose two runs differ in a count (executions, new
#     inputs, corpus, files, coverage, features) and the first line where its two logs part
#     (both logs are kept in build-fuzz/comparar/1 and 2). The test command runs this.
#
#   scripts/fuzz.sh --reducir
#     The committed corpus minimised (libFuzzer's -merge=1) together with what hunts have
#     found in build-fuzz/corpus: only inputs that reach beyond the writers' seeds, smallest
#     first, up to MAXIMO_CORPUS bytes a target; every fallo-* input kept as it is.
#
#   FUZZ_JOBS=n       targets run at once (default: nproc)
#   FUZZ_TARGETS=".." only these targets (names as in fuzz/, e.g. "fuzz_carga fuzz_cajas")
# A failing input's log is in build-fuzz/registros/<target>.log, and the run ends with a
# non-zero status. One line per target sums its run up: executions, executions per second,
# corpus size; build-fuzz/registros/<target>.cuentas holds a fixed run's counts.
# Each target writes its files (the input for the readers that take a path, and what those
# that save write) in a folder of its own, build-fuzz/carpetas/<target>, emptied before it
# starts (MARVENTO_FUZZ_CARPETA, fuzz/comun.h).
set -e
cd "$(dirname "$0")/.."
OUT=build-fuzz
CORPUS=fuzz/corpus
OPCIONES="-max_len=65536 -timeout=10 -rss_limit_mb=2048"
# What --reducir keeps of a target's corpus at most, besides its regression cases.
MAXIMO_CORPUS=98304

# The fixed run's executions per target: a few seconds each on one core of a two-core CI
# machine; the base file's loader, with by far the most to explore (every filter's section,
# every text and number form), about 30 s beside the others.
ejecuciones() {
  case "$1" in
    fuzz_carga) echo 20000 ;;
    fuzz_cajas) echo 25000 ;;
    fuzz_columnas_cb) echo 8000 ;;
    fuzz_configuracion) echo 5000 ;;
    fuzz_equipos) echo 6000 ;;
    fuzz_escrutinio) echo 3000 ;;
    fuzz_grupo_cb) echo 5000 ;;
    fuzz_importacion) echo 120 ;;
    fuzz_jornada) echo 1500 ;;
    fuzz_porcentajes) echo 4000 ;;
    fuzz_premios) echo 5000 ;;
    fuzz_sellado) echo 60000 ;;
    fuzz_sorteos) echo 35000 ;;
    *) echo 5000 ;;
  esac
}

diccionario() {
  if [ -f "fuzz/$1.dict" ]; then echo "-dict=fuzz/$1.dict"; fi
}

# One target (what the parallel runs below call): --uno MODE TARGET SECONDS [options...]
if [ "$1" = "--uno" ]; then
  modo=$2
  t=$3
  segundos=$4
  shift 4
  estado=bien
  # A relative path: the same in every run, wherever the repository is.
  MARVENTO_FUZZ_CARPETA="$OUT/carpetas/$t"
  export MARVENTO_FUZZ_CARPETA
  rm -rf "$MARVENTO_FUZZ_CARPETA"
  mkdir -p "$MARVENTO_FUZZ_CARPETA"
  if [ "$modo" = fijo ]; then
    corpus="$OUT/fijo/$t"
    # What the code compares of an address goes into libFuzzer's table of compared values,
    # which its mutations draw from: so without address randomisation (setarch -R), and
    # with an environment of fixed size (env -i), which the stack's addresses follow.
    # Without what libFuzzer does by the clock: reading the corpus folder again every second
    # (-reload), which runs once more the files it holds beside the corpus (a seed that
    # added nothing, one a shorter input replaced), as many times as seconds went by, and
    # returning memory to the system (-purge_allocator_interval), which moves what is
    # allocated after it. And without its leak check after each input (-detect_leaks),
    # which runs an input once more when the allocations and frees it counts, those of
    # every thread of the process, do not match: a thread's timing then decides. A leak
    # still fails the run, by LeakSanitizer's check at the end, naming where it was
    # allocated; a hunt finds the input.
    # shellcheck disable=SC2046,SC2086
    env -i PATH=/usr/local/bin:/usr/bin:/bin MARVENTO_FUZZ_CARPETA="$MARVENTO_FUZZ_CARPETA" \
      setarch "$(uname -m)" -R "$OUT/$t" -seed=1 -runs="$(ejecuciones "$t")" $OPCIONES \
      -print_final_stats=1 -reload=0 -purge_allocator_interval=-1 -detect_leaks=0 \
      -artifact_prefix="$OUT/fallos/$t-" $(diccionario "$t") "$corpus" \
      >"$OUT/registros/$t.log" 2>&1 || estado=FALLO
  else
    corpus="$OUT/corpus/$t"
    # The base file's loader has by far the most to explore: it runs at least
    # FUZZ_SEGUNDOS_CARGA seconds (30), alongside the others.
    if [ "$t" = fuzz_carga ] && [ "$segundos" -lt "${FUZZ_SEGUNDOS_CARGA:-30}" ]; then
      segundos=${FUZZ_SEGUNDOS_CARGA:-30}
    fi
    # shellcheck disable=SC2046,SC2086
    "$OUT/$t" -max_total_time="$segundos" $OPCIONES -print_final_stats=1 \
      -artifact_prefix="$OUT/fallos/$t-" $(diccionario "$t") "$@" "$corpus" \
      >"$OUT/registros/$t.log" 2>&1 || estado=FALLO
    # Every failing input a hunt finds joins the committed corpus as a regression case.
    for f in "$OUT/fallos/$t"-*; do
      [ -f "$f" ] || continue
      caso="$CORPUS/$t/fallo-$(sha1sum "$f" | cut -c1-40)"
      if [ ! -f "$caso" ]; then
        mkdir -p "$CORPUS/$t"
        cp "$f" "$caso"
        echo "$t: nuevo caso de regresión $caso" >&2
      fi
    done
  fi
  ejec=$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/registros/$t.log")
  porSeg=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$OUT/registros/$t.log")
  tam=$(find "$corpus" -type f | wc -l)
  printf '%-20s %-5s %11s ejecuciones %6s/s  corpus %5s\n' "$t" "$estado" "${ejec:-?}" \
    "${porSeg:-?}" "$tam"
  if [ "$modo" = fijo ]; then
    # The counts two fixed runs must share: from libFuzzer's last line ("#N DONE cov: C
    # ft: F corp: K/...") and its final statistics.
    fin=$(grep -E '^#[0-9]+[[:space:]]+DONE ' "$OUT/registros/$t.log" | tail -1)
    cuenta() { printf '%s\n' "$fin" | sed -n "s/.* $1: *\([0-9]*\).*/\1/p"; }
    nuevas=$(sed -n 's/^stat::new_units_added: *//p' "$OUT/registros/$t.log")
    echo "$estado ejecuciones ${ejec:-?} nuevas ${nuevas:-?} corpus $(cuenta corp) ficheros $tam" \
      "cobertura $(cuenta cov) rasgos $(cuenta ft)" >"$OUT/registros/$t.cuentas"
  fi
  if [ "$estado" != bien ]; then
    tail -60 "$OUT/registros/$t.log" >&2
    exit 1
  fi
  exit 0
fi

MODO=caza
case "$1" in
  --fijo) MODO=fijo; shift ;;
  --comparar) MODO=comparar; shift ;;
  --reducir) MODO=reducir; shift ;;
esac
SEGUNDOS=60
if [ "$MODO" = caza ] && [ $# -gt 0 ]; then
  SEGUNDOS=$1
  shift
fi
# The targets to compare may follow --comparar, as FUZZ_TARGETS names them.
if [ "$MODO" = comparar ] && [ $# -gt 0 ]; then
  FUZZ_TARGETS="$*"
fi
JOBS=${FUZZ_JOBS:-$(nproc)}
# Only the comparison's second pass sets it (below).
unset FUZZ_RELLENO
LANZADOR=
command -v ccache >/dev/null 2>&1 && LANZADOR=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S fuzz -B "$OUT" -G Ninja -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" $LANZADOR >/dev/null
cmake --build "$OUT" -j "$JOBS"

OBJETIVOS=${FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}
# The base-file target first: its longer run goes on beside the others'.
# shellcheck disable=SC2086
OBJETIVOS=$(printf '%s\n' $OBJETIVOS | awk '$0 == "fuzz_carga" { print; next } { r = r $0 "\n" }
  END { printf "%s", r }')
mkdir -p "$OUT/fallos" "$OUT/registros"

# The starting corpus of every target in folder $1: the writers' seeds, the base files of
# the tests and the help, and (unless $2 is "sin_corpus") the committed corpus.
sembrar() {
  mkdir -p "$1"
  "$OUT/semillas" "$1"
  cp tests/data/basefile/*.xml docs/ejemplo_base.xml "$1/fuzz_carga/"
  for t in $OBJETIVOS; do
    mkdir -p "$1/$t"
    if [ "${2:-}" != sin_corpus ] && [ -d "$CORPUS/$t" ]; then
      cp "$CORPUS/$t"/* "$1/$t/" 2>/dev/null || true
    fi
  done
}

if [ "$MODO" = reducir ]; then
  # What the seeds reach is left out: every run makes them anew from the writers, so the
  # committed corpus holds only the inputs that reach further.
  rm -rf "$OUT/reducir"
  sembrar "$OUT/reducir/semillas" sin_corpus
  for t in $OBJETIVOS; do
    mkdir -p "$OUT/reducir/entrada/$t" "$CORPUS/$t"
    find "$CORPUS/$t" -type f ! -name 'fallo-*' -exec cp {} "$OUT/reducir/entrada/$t/" \;
    cp -r "$OUT/reducir/semillas/$t" "$OUT/reducir/salida-$t"
    # shellcheck disable=SC2046,SC2086
    "$OUT/$t" -merge=1 $OPCIONES $(diccionario "$t") "$OUT/reducir/salida-$t" \
      "$OUT/reducir/entrada/$t" $([ -d "$OUT/corpus/$t" ] && echo "$OUT/corpus/$t") \
      >"$OUT/registros/$t-reducir.log" 2>&1
    find "$CORPUS/$t" -type f ! -name 'fallo-*' -delete
    # Smallest first, up to MAXIMO_CORPUS bytes a target, so that the corpus stays small.
    total=0
    for f in $(find "$OUT/reducir/salida-$t" -type f -printf '%s %f\n' | sort -n | cut -d' ' -f2); do
      [ -e "$OUT/reducir/semillas/$t/$f" ] && continue
      tam=$(wc -c <"$OUT/reducir/salida-$t/$f")
      [ $((total + tam)) -gt "$MAXIMO_CORPUS" ] && break
      total=$((total + tam))
      cp "$OUT/reducir/salida-$t/$f" "$CORPUS/$t/"
    done
    printf '%-20s corpus %5s ficheros %8s bytes\n' "$t" "$(find "$CORPUS/$t" -type f | wc -l)" \
      "$(find "$CORPUS/$t" -type f -exec cat {} + | wc -c)"
  done
  exit 0
fi

# The fixed run of every target, side by side (xargs fails when any of them fails), from a
# fresh copy of the corpus: what one run adds never changes the next one's start.
fijo() {
  rm -rf "$OUT/fijo" "$OUT/registros"/*.cuentas
  sembrar "$OUT/fijo"
  # shellcheck disable=SC2086
  printf '%s\n' $OBJETIVOS | xargs -P "$JOBS" -I{} "$0" --uno fijo {} 0
}

if [ "$MODO" = fijo ]; then
  fijo
  exit 0
fi

if [ "$MODO" = comparar ]; then
  rm -rf "$OUT/comparar"
  for vuelta in 1 2; do
    echo "Pasada $vuelta de 2:"
    # The second pass is called with an environment a few kilobytes larger (not a whole
    # number of pages), as two machines or two shells call the script: a fixed run that
    # took its caller's environment, whose size the stack's addresses follow, would then
    # search otherwise and fail the comparison.
    if [ "$vuelta" = 2 ]; then
      FUZZ_RELLENO=$(printf '%3001s' '' | tr ' ' x)
      export FUZZ_RELLENO
    fi
    fijo
    mkdir -p "$OUT/comparar/$vuelta"
    for t in $OBJETIVOS; do
      cp "$OUT/registros/$t.log" "$OUT/registros/$t.cuentas" "$OUT/comparar/$vuelta/"
    done
  done
  # The search's lines of a log, without what the clock gives (speed) or the memory.
  busqueda() {
    grep -E '^#[0-9]+' "$1" | sed -E 's/ exec\/s: [0-9]+//; s/ rss: [0-9]+Mb//'
  }
  distintos=0
  for t in $OBJETIVOS; do
    uno=$(cat "$OUT/comparar/1/$t.cuentas")
    dos=$(cat "$OUT/comparar/2/$t.cuentas")
    if [ "$uno" != "$dos" ]; then
      distintos=$((distintos + 1))
      {
        echo "$t: las dos pasadas buscan distinto"
        echo "  1: $uno"
        echo "  2: $dos"
        busqueda "$OUT/comparar/1/$t.log" >"$OUT/comparar/$t.1"
        busqueda "$OUT/comparar/2/$t.log" >"$OUT/comparar/$t.2"
        echo "  donde se separan sus registros ($OUT/comparar/1 y 2):"
        diff "$OUT/comparar/$t.1" "$OUT/comparar/$t.2" >"$OUT/comparar/$t.diff" || true
        grep -m1 '^<' "$OUT/comparar/$t.diff" | sed 's/^</    1:/'
        grep -m1 '^>' "$OUT/comparar/$t.diff" | sed 's/^>/    2:/'
      } >&2
    fi
  done
  if [ "$distintos" -gt 0 ]; then
    echo "ERROR: $distintos objetivos no buscan igual en dos pasadas fijas" >&2
    exit 1
  fi
  echo "Las dos pasadas fijas buscan igual en cada objetivo."
  exit 0
fi

sembrar "$OUT/corpus"
# xargs runs them side by side and fails when any of them fails.
# shellcheck disable=SC2086
printf '%s\n' $OBJETIVOS | xargs -P "$JOBS" -I{} "$0" --uno "$MODO" {} "$SEGUNDOS" "$@"
