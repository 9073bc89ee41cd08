#!/bin/sh
# Installs the dependencies, builds the program and starts it.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target marvento
exec build/marvento
