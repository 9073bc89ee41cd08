#!/bin/sh
# What scripts/run.sh does before the program starts, seen from its output and from the
# commands it calls, never from the clock:
# - the dependency check asks dpkg once for the whole list, installs only what is missing,
#   and installs nothing when everything is there;
# - a second start with the build in place configures nothing, and a changed CMakeLists.txt
#   is configured again by the build itself.
# Usage: arranque_test.sh SOURCE_FOLDER
set -e
RAIZ=$(cd "$1" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
falla() {
  echo "FAIL: $*" >&2
  exit 1
}

# ---- The dependency check, over stand-ins for dpkg, apt-get, sudo and locale ----------
mkdir "$T/falsos"
cat >"$T/falsos/dpkg-query" <<'FIN'
#!/bin/sh
# Every package is installed but those named in $FALTAN; each call is written down.
echo "dpkg-query $*" >>"$REGISTRO"
for a in "$@"; do
  case "$a" in -*) continue ;; esac
  case " $FALTAN " in
    *" $a "*) echo "dpkg-query: no packages found matching $a" >&2 ;;
    *) echo "install ok installed $a" ;;
  esac
done
FIN
cat >"$T/falsos/apt-get" <<'FIN'
#!/bin/sh
echo "apt-get $*" >>"$REGISTRO"
FIN
cat >"$T/falsos/sudo" <<'FIN'
#!/bin/sh
exec "$@"
FIN
cat >"$T/falsos/locale" <<'FIN'
#!/bin/sh
echo es_ES.utf8
FIN
chmod +x "$T/falsos/"*
export REGISTRO="$T/registro"

: >"$REGISTRO"
FALTAN="" PATH="$T/falsos:$PATH" sh "$RAIZ/scripts/install-deps.sh" || falla "install-deps.sh failed"
[ "$(grep -c "^dpkg-query" "$REGISTRO")" -eq 1 ] ||
  falla "install-deps.sh asked dpkg more than once: $(cat "$REGISTRO")"
grep -q '^apt-get' "$REGISTRO" && falla "install-deps.sh ran apt-get with everything installed"

: >"$REGISTRO"
FALTAN="cmake openbox" PATH="$T/falsos:$PATH" sh "$RAIZ/scripts/install-deps.sh" ||
  falla "install-deps.sh failed with two packages missing"
[ "$(grep -c '^dpkg-query' "$REGISTRO")" -eq 1 ] || falla "dpkg asked more than once"
grep -q '^apt-get update' "$REGISTRO" || falla "no apt-get update before the install"
instalados=$(sed -n 's/^apt-get install .*--no-install-recommends *//p' "$REGISTRO")
[ "$instalados" = "cmake openbox" ] || falla "installed '$instalados' instead of 'cmake openbox'"

# ---- run.sh in a project of its own: a stand-in program, the real run.sh ----------------
mkdir -p "$T/p/scripts"
cp "$RAIZ/scripts/run.sh" "$T/p/scripts/"
printf '#!/bin/sh\n' >"$T/p/scripts/install-deps.sh"
chmod +x "$T/p/scripts/"*
cat >"$T/p/CMakeLists.txt" <<'FIN'
cmake_minimum_required(VERSION 3.16)
project(arranque C)
file(WRITE ${CMAKE_BINARY_DIR}/marvento.c
  "#include <stdio.h>\nint main(void) { puts(\"PROGRAMA EN MARCHA\"); return 0; }\n")
add_executable(marvento ${CMAKE_BINARY_DIR}/marvento.c)
FIN
arrancar() {
  sh "$T/p/scripts/run.sh" >"$T/salida" 2>&1 || { cat "$T/salida" >&2; falla "run.sh failed ($1)"; }
  grep -q '^PROGRAMA EN MARCHA$' "$T/salida" || { cat "$T/salida" >&2; falla "no program ($1)"; }
}
arrancar "first start"
grep -q 'Configuring done' "$T/salida" || falla "the first start configured nothing"
arrancar "second start"
if grep -q 'Configuring' "$T/salida"; then
  cat "$T/salida" >&2
  falla "the second start configured the build again although nothing changed"
fi
echo '# changed' >>"$T/p/CMakeLists.txt"
arrancar "after a change of CMakeLists.txt"
grep -q 'Configuring done' "$T/salida" || falla "a changed CMakeLists.txt was not configured again"
# A folder set up for another kind of build is set up for the program's again.
cmake -S "$T/p" -B "$T/p/build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
arrancar "after a Debug set-up"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$T/p/build/CMakeCache.txt" ||
  falla "run.sh kept a Debug build"
echo "run.sh and install-deps.sh: OK"
