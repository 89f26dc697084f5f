#!/usr/bin/env bash
# Builds and runs every test: a release build with warnings as errors and the header check,
# a cross build on the release build's generator and its rebuild after a table edit, the same
# tests built with clang under a multi-config generator (Release), an ASan+UBSan build, the
# concurrency test under TSan, and the format and clang-tidy checks. Each test step fails when it
# finds no tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset release
cmake --workflow --preset cross
bash scripts/check-cross-edit.sh
cmake --workflow --preset clang-multi
cmake --workflow --preset sanitize
cmake --workflow --preset tsan
bash scripts/check-format.sh
bash scripts/check-tidy.sh build/release
