#!/bin/sh
# Runs the placement tests (ctest label "escritorio") on real desktops: X servers of 1280x800
# (Xvfb) with a window manager, in a Spanish player's locale, once under each manager: openbox,
# then metacity, whose frames differ (metacity's title bar is taller) and which answer the
# program's questions about frames each in its own way.
# Usage: scripts/escritorio.sh [build folder]   (default: build)
#        ESCRITORIO_PANTALLA=92 scripts/escritorio.sh build   (on displays from :92 on)
#        ESCRITORIO_GESTORES=metacity scripts/escritorio.sh build   (under those managers only)
# A missing Xvfb, window manager or display is a failure that names it, never a skip.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
GESTORES=${ESCRITORIO_GESTORES:-openbox metacity}
for gestor in $GESTORES; do
  case $gestor in
    openbox | metacity) ;;
    *)
      echo "escritorio.sh: unknown window manager $gestor (ESCRITORIO_GESTORES: openbox, metacity)" >&2
      exit 1
      ;;
  esac
done
for programa in Xvfb xprop $GESTORES; do
  if ! command -v "$programa" >/dev/null 2>&1; then
    echo "escritorio.sh: $programa is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done
# The desktops: one a placement test, up to four, for they spend most of their time waiting for
# windows to settle; a desktop of its own keeps each test's windows out of another's way. ctest
# hands each test one of them (the "pantallas" resource, tests/CMakeLists.txt) and runs them
# side by side. A test that plays a window manager itself (label "sin_gestor") gets a display
# without one (the "desnudas" resource). Free display numbers from 90 on, or from
# ESCRITORIO_PANTALLA (a number: 92 for :92), for runs side by side that must not meet on one
# display.
PRUEBAS=$(ctest --test-dir "$BUILD" -N -L escritorio | grep -c '^ *Test *#' || true)
if [ "$PRUEBAS" -eq 0 ]; then
  echo "escritorio.sh: $BUILD holds no placement test (label escritorio)" >&2
  exit 1
fi
DESNUDAS=$(ctest --test-dir "$BUILD" -N -L sin_gestor | grep -c '^ *Test *#' || true)
CON_GESTOR=$((PRUEBAS - DESNUDAS))
ESCRITORIOS=$((CON_GESTOR < 4 ? CON_GESTOR : 4))
libre() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }
if [ -n "${ESCRITORIO_PANTALLA:-}" ]; then
  PRIMERA=${ESCRITORIO_PANTALLA#:}
  if ! libre "$PRIMERA"; then
    echo "escritorio.sh: display :$PRIMERA (ESCRITORIO_PANTALLA) is taken" >&2
    exit 1
  fi
else
  PRIMERA=90
fi
PIDS=
RECURSOS=
TABLA=$(mktemp)
# The ids of the servers and managers this script started that still run, in VIVOS, from the
# shell's own table of its jobs. One that ended was reaped by the shell as it last waited for a
# command, and on a busy machine its id may belong to another program by then: an id is
# signalled only while this table holds it as running. The table is read by builtins alone, so
# that no command, and no reaping, comes between the reading and the signal.
vivos() {
  jobs -l >"$TABLA"
  VIVOS=
  while read -r linea; do
    # "[1] + 123 Running", "[1]+ 123 Running  command": the id, then its state.
    set -f
    # shellcheck disable=SC2086
    set -- $linea
    set +f
    while [ $# -gt 1 ]; do
      case $1 in
        '' | *[!0-9]*) shift ;;
        *)
          if [ "$2" = Running ]; then VIVOS="$VIVOS $1 "; fi
          break
          ;;
      esac
    done
  done <"$TABLA"
}
# Whether the process `pid`, started by this script, still runs.
vive() {
  vivos
  case $VIVOS in *" $1 "*) return 0 ;; esac
  return 1
}
terminar() {
  if [ -n "$PIDS" ]; then
    vivos
    senalar=
    for p in $PIDS; do
      case $VIVOS in *" $p "*) senalar="$senalar $p" ;; esac
    done
    # shellcheck disable=SC2086
    if [ -n "$senalar" ]; then
      kill $senalar 2>/dev/null || true
      # Gone, with their displays, before the next manager's desktops take the same numbers.
      wait $senalar 2>/dev/null || true
    fi
  fi
  PIDS=
  if [ -n "$RECURSOS" ]; then rm -f "$RECURSOS"; fi
  RECURSOS=
}
trap 'terminar; rm -f "$TABLA"' EXIT INT TERM
# Waits for `condicion` while the process `pid` lives: 0 once it holds, 1 when the process
# died first, 2 when it never came. A desktop that starts slowly on a busy machine is waited
# for (up to two minutes).
aguardar() {
  condicion=$1 pid=$2
  i=0
  until sh -c "$condicion" >/dev/null 2>&1; do
    i=$((i + 1))
    if ! vive "$pid"; then return 1; fi
    if [ $i -gt 1200 ]; then return 2; fi
    sleep 0.1
  done
}
# The same, failing the run, saying `que`, unless the condition comes.
esperar() {
  if ! aguardar "$1" "$2"; then
    echo "escritorio.sh: $3 on $DISPLAY did not start" >&2
    exit 1
  fi
}
# Starts an X server on the next free display from N; its number in N, then one past it.
servidor() {
  while ! libre "$N"; do N=$((N + 1)); done
  Xvfb ":$N" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB=$!
  PIDS="$PIDS $XVFB"
  export DISPLAY=":$N"
  esperar 'xdpyinfo || xprop -root' "$XVFB" "the X server (Xvfb)"
}
# The window manager `gestor` on DISPLAY, announcing itself on the root window. metacity keeps
# its settings in memory (no session bus here) and draws no compositing. A manager that dies
# before it announces itself (seen once of dozens of loaded runs, metacity on a fresh server)
# is started again, its words shown, up to three times: a run is not lost to one start.
gestor() {
  salida=$(mktemp)
  intento=1
  while :; do
    case $1 in
      openbox) openbox >"$salida" 2>&1 & ;;
      metacity) GSETTINGS_BACKEND=memory metacity --compositor=none --sm-disable >"$salida" 2>&1 & ;;
    esac
    WM=$!
    PIDS="$PIDS $WM"
    estado=0
    aguardar "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" "$WM" || estado=$?
    [ "$estado" -eq 0 ] && break
    echo "escritorio.sh: the window manager ($1) on $DISPLAY did not start (try $intento of 3)" >&2
    sed 's/^/    /' "$salida" >&2
    if [ "$estado" -ne 1 ] || [ "$intento" -ge 3 ]; then
      rm -f "$salida"
      exit 1
    fi
    intento=$((intento + 1))
  done
  rm -f "$salida"
}
ROJOS=
for g in $GESTORES; do
  N=$PRIMERA
  PANTALLAS=
  k=0
  while [ $k -lt "$ESCRITORIOS" ]; do
    servidor
    gestor "$g"
    PANTALLAS="$PANTALLAS${PANTALLAS:+, }{\"id\": \"$N\", \"slots\": 1}"
    N=$((N + 1))
    k=$((k + 1))
  done
  SIN=
  if [ "$DESNUDAS" -gt 0 ]; then
    servidor
    SIN=", \"desnudas\": [{\"id\": \"$N\", \"slots\": 1}]"
    N=$((N + 1))
  fi
  RECURSOS=$(mktemp)
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"pantallas": [%s]%s}]}\n' \
    "$PANTALLAS" "$SIN" >"$RECURSOS"
  echo "escritorio.sh: the placement tests under $g"
  if ! LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 QT_QPA_PLATFORM=xcb \
    scripts/ctest_entero.sh --test-dir "$BUILD" --output-on-failure --no-tests=error -L escritorio \
    --resource-spec-file "$RECURSOS" -j $((ESCRITORIOS + DESNUDAS)); then
    ROJOS="$ROJOS $g"
  fi
  terminar
done
if [ -n "$ROJOS" ]; then
  echo "escritorio.sh: placement tests failed under:$ROJOS" >&2
  exit 1
fi
