#!/usr/bin/env bash
# Fails when clang-tidy (.clang-tidy at the root) finds anything in the library's sources.
#   check-tidy.sh [build-dir with compile_commands.json]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
git ls-files -z 'src/*.cpp' | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-ignored-optimization-argument
echo "clang-tidy: clean"
