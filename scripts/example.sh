#!/usr/bin/env bash
# Builds the library and its example host programs, then runs them. Needs only compilers, CMake
# and make: without GoogleTest or Google Benchmark the tests and benchmarks are left out, and
# with them they are configured but not built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake --preset release
cmake --build build/release -j "$(nproc)" --target examples
bash build/release/examples/run_examples.sh
