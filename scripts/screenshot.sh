#!/bin/sh
# The README's picture of the main window (docs/ventana_principal.png), made by the program
# itself: the example base file loaded as the help offers it and the system conditioned, on
# a 1280x800 screen, in Spanish.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target captura
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 xvfb-run -a -s '-screen 0 1280x800x24' \
  build/captura docs/ejemplo_base.xml docs/ventana_principal.png
