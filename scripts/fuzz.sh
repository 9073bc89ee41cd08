#!/bin/sh
# Builds the base-file loader's fuzz target with clang and libFuzzer (AddressSanitizer and
# UBSan on) and runs it. Usage: scripts/fuzz.sh [seconds] [extra libFuzzer options...]
# The seed corpus is made of files the writer produced, plus the golden and example files.
# Only the base-file code carries the fuzzer's coverage; what it calls is checked by the
# sanitizers alone, which keeps the runs fast.
set -e
cd "$(dirname "$0")/.."
SEGUNDOS=${1:-60}
[ $# -gt 0 ] && shift
CXX=${CXX_FUZZ:-clang++-14}
OUT=build-fuzz
mkdir -p "$OUT/obj" "$OUT/corpus"
FLAGS="-std=c++20 -O2 -g -Isrc -fsanitize=address,undefined -fno-sanitize-recover=undefined"
CUBIERTOS="src/basefile/carga.cpp src/basefile/escritura.cpp src/basefile/familias.cpp
  src/basefile/familia_signos.cpp src/basefile/familia_grupos.cpp src/basefile/familia_cb.cpp
  src/basefile/familia_secuencias.cpp src/basefile/formas.cpp src/basefile/lectura.cpp"
OTROS="src/engine/registro.cpp src/engine/patrones.cpp src/common/*.cpp src/model/*.cpp
  src/platform/texto.cpp src/platform/carpeta.cpp src/platform/aleatorio.cpp"
OBJS=""
for f in $CUBIERTOS $OTROS fuzz/fuzz_carga.cpp fuzz/semillas.cpp; do
  o="$OUT/obj/$(echo "$f" | tr '/' '_').o"
  case " $CUBIERTOS fuzz/fuzz_carga.cpp " in
    *" $f "*) extra="-fsanitize=fuzzer-no-link" ;;
    *) extra="" ;;
  esac
  if [ ! -f "$o" ] || [ -n "$(find src fuzz -newer "$o" -name '*.h' | head -1)" ] || [ "$f" -nt "$o" ]; then
    # shellcheck disable=SC2086
    $CXX $FLAGS $extra -c "$f" -o "$o"
  fi
  case "$f" in
    fuzz/*) ;;
    *) OBJS="$OBJS $o" ;;
  esac
done
# shellcheck disable=SC2086
$CXX $FLAGS -fsanitize=fuzzer "$OUT/obj/fuzz_fuzz_carga.cpp.o" $OBJS -lpugixml -o "$OUT/fuzz_carga"
# shellcheck disable=SC2086
$CXX $FLAGS "$OUT/obj/fuzz_semillas.cpp.o" $OBJS -lpugixml -o "$OUT/semillas"
"$OUT/semillas" "$OUT/corpus"
cp tests/data/basefile/*.xml "$OUT/corpus/" 2>/dev/null || true
cp docs/ejemplo_base.xml "$OUT/corpus/" 2>/dev/null || true
"$OUT/fuzz_carga" -max_total_time="$SEGUNDOS" -max_len=65536 -dict=fuzz/base.dict \
  -print_final_stats=1 -artifact_prefix="$OUT/" "$@" "$OUT/corpus"
