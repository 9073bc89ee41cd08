#!/bin/sh
# The placement stage (scripts/escritorio.sh) and a window manager that dies before it
# announces itself: it is started again, its words shown, three times at the most, and then the
# stage fails naming it. Over a stand-in for metacity that always dies at once; Xvfb is real.
# The stage runs traced (strace): once the shell has reaped a dead manager, its id may belong
# to another program, and the stage must never signal it again.
# Usage: escritorio_gestor_test.sh SOURCE_FOLDER BUILD_FOLDER
set -e
RAIZ=$(cd "$1" && pwd)
BUILD=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
falla() {
  echo "FAIL: $*" >&2
  exit 1
}
for programa in Xvfb strace; do
  command -v "$programa" >/dev/null 2>&1 ||
    falla "$programa is not installed (scripts/install-deps.sh installs it)"
done
mkdir "$T/falsos"
cat >"$T/falsos/metacity" <<'FIN'
#!/bin/sh
echo "$$" >>"$REGISTRO"
echo "el gestor de prueba muere al empezar" >&2
exit 1
FIN
chmod +x "$T/falsos/metacity"
: >"$T/registro"
estado=0
REGISTRO="$T/registro" PATH="$T/falsos:$PATH" ESCRITORIO_GESTORES=metacity \
  strace -f -qq -e trace=kill,tkill,tgkill,wait4,waitid -e signal=none -o "$T/llamadas" \
  sh "$RAIZ/scripts/escritorio.sh" "$BUILD" >"$T/salida" 2>&1 || estado=$?
cat "$T/salida"
[ -s "$T/llamadas" ] || falla "strace recorded nothing of the stage"
# Each manager's id from its reaping on: a signal to it (kill, even kill -0) is to an id the
# stage no longer owns.
awk '
  NR == FNR { gestor[$1] = 1; next }
  /wait4|waitid/ && match($0, /= [0-9]+$/) {
    p = substr($0, RSTART + 2)
    if (p in gestor) segado[p] = 1
  }
  match($0, /(^|[ >])t?g?kill\(-?[0-9]+/) {
    p = substr($0, RSTART, RLENGTH)
    sub(/.*\(-?/, "", p)
    if (p in segado) { print "the reaped manager " p " was signalled: " $0; mal = 1 }
    else if (!(p in gestor) && /, SIGTERM\) += 0$/) terminados++
  }
  END {
    n = 0
    for (p in segado) n++
    if (n != 3) { print "the trace shows " n " of the 3 managers reaped"; mal = 1 }
    # What still ran, the X server, is ended all the same.
    if (terminados < 1) { print "the stage signalled none of the processes it started"; mal = 1 }
    exit mal
  }
' "$T/registro" "$T/llamadas" >"$T/senales" || falla "$(cat "$T/senales")"
[ "$estado" -ne 0 ] || falla "the stage passed with a window manager that never started"
veces=$(wc -l <"$T/registro")
[ "$veces" -eq 3 ] || falla "the manager was started $veces times, not 3"
grep -q 'did not start (try 1 of 3)' "$T/salida" || falla "the first death was not told"
grep -q 'did not start (try 3 of 3)' "$T/salida" || falla "the last death was not told"
grep -q 'el gestor de prueba muere al empezar' "$T/salida" || falla "the manager's words were not shown"
echo "PASS"
