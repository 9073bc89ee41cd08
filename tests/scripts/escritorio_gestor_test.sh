#!/bin/sh
# The placement stage (scripts/escritorio.sh) and a window manager that dies before it
# announces itself: it is started again, its words shown, three times at the most, and then the
# stage fails naming it. Over a stand-in for metacity that always dies at once; Xvfb is real.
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
command -v Xvfb >/dev/null 2>&1 || falla "Xvfb is not installed (scripts/install-deps.sh installs it)"
mkdir "$T/falsos"
cat >"$T/falsos/metacity" <<'FIN'
#!/bin/sh
echo "arrancada" >>"$REGISTRO"
echo "el gestor de prueba muere al empezar" >&2
exit 1
FIN
chmod +x "$T/falsos/metacity"
estado=0
REGISTRO="$T/registro" PATH="$T/falsos:$PATH" ESCRITORIO_GESTORES=metacity \
  sh "$RAIZ/scripts/escritorio.sh" "$BUILD" >"$T/salida" 2>&1 || estado=$?
cat "$T/salida"
[ "$estado" -ne 0 ] || falla "the stage passed with a window manager that never started"
veces=$(wc -l <"$T/registro")
[ "$veces" -eq 3 ] || falla "the manager was started $veces times, not 3"
grep -q 'did not start (try 1 of 3)' "$T/salida" || falla "the first death was not told"
grep -q 'did not start (try 3 of 3)' "$T/salida" || falla "the last death was not told"
grep -q 'el gestor de prueba muere al empezar' "$T/salida" || falla "the manager's words were not shown"
echo "PASS"
