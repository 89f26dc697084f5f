#!/usr/bin/env bash
# Builds and runs every test: a release build with warnings as errors, then an ASan+UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
run() { # run <build-dir> <cmake options...>
    local dir=build/$1
    shift
    cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run release -DCMAKE_BUILD_TYPE=Release
run sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DUNITS_SANITIZE=address;undefined"
