#!/bin/sh
# Runs the placement tests (ctest label "escritorio") on a real desktop: an X server of
# 1280x800 (Xvfb) with a window manager (openbox), in a Spanish player's locale.
# Usage: scripts/escritorio.sh [build folder]   (default: build)
#        ESCRITORIO_PANTALLA=92 scripts/escritorio.sh build   (on display :92)
# A missing Xvfb, openbox or display is a failure that names it, never a skip.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
for programa in Xvfb openbox xprop; do
  if ! command -v "$programa" >/dev/null 2>&1; then
    echo "escritorio.sh: $programa is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done
# A free display number, or the one named by ESCRITORIO_PANTALLA (a number: 92 for :92), for
# runs side by side that must not meet on one display.
if [ -n "${ESCRITORIO_PANTALLA:-}" ]; then
  N=${ESCRITORIO_PANTALLA#:}
  if [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ]; then
    echo "escritorio.sh: display :$N (ESCRITORIO_PANTALLA) is taken" >&2
    exit 1
  fi
else
  N=90
  while [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ]; do N=$((N + 1)); done
fi
Xvfb ":$N" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
WM=
terminar() {
  [ -n "$WM" ] && kill "$WM" 2>/dev/null || true
  kill "$XVFB" 2>/dev/null || true
}
trap terminar EXIT INT TERM
export DISPLAY=":$N"
# Waits up to ten seconds for `condicion` while the process `pid` lives, else fails saying `que`.
esperar() {
  condicion=$1 pid=$2 que=$3
  i=0
  until sh -c "$condicion" >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "escritorio.sh: $que on $DISPLAY did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
}
# The server, then the window manager announcing itself on the root window.
esperar 'xdpyinfo || xprop -root' "$XVFB" "the X server (Xvfb)"
openbox >/dev/null 2>&1 &
WM=$!
esperar "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" "$WM" "the window manager (openbox)"
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 QT_QPA_PLATFORM=xcb \
  scripts/ctest_entero.sh --test-dir "$BUILD" --output-on-failure --no-tests=error -L escritorio
