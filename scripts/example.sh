#!/usr/bin/env bash
# Builds the library and runs its example host programs. Needs only compilers, CMake and make:
# without GoogleTest or Google Benchmark the tests and benchmarks are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake --preset release
cmake --build build/release -j "$(nproc)" --target run-examples
