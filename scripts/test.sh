#!/bin/sh
# Installs what is missing, builds the program and its tests, and runs every
# test headless. The benchmarks and the tools, which no test runs, are left
# to a plain `cmake --build build` (.ci/run builds them after the tests).
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target tests/all torvil
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
