#!/usr/bin/env bash
# Builds every libFuzzer target into build-fuzz/ (tests/fuzz/CMakeLists.txt: Debian's clang, the shared
# sources compiled once, in parallel); up to date, it costs nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang++ >/dev/null || { echo "build_fuzz: clang++ is missing (apt-get install clang)"; exit 2; }
if [ ! -f build-fuzz/build.ninja ]; then
  # No ccache launcher: the targets are compiled with flags no other build shares.
  CMAKE_CXX_COMPILER_LAUNCHER= cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)"
