#!/bin/sh
# Installs the dependencies, builds the program and starts it.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A build folder already set up for a Release build is not set up again: the build itself
# sets it up anew when a CMakeLists.txt changes.
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build/CMakeCache.txt 2>/dev/null ||
  { [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; }; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build --target marvento
exec build/marvento
