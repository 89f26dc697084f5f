#!/usr/bin/env bash
# Fails when clang-tidy (.clang-tidy at the root) finds anything in the library's sources, its
# tests or its tools.
#   check-tidy.sh [build-dir with compile_commands.json]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/llvm-tools.sh
clang_tidy=$(llvm_tool clang-tidy)
build=${1:-build/release}
[ -f "$build/compile_commands.json" ] || {
    echo "check-tidy: no $build/compile_commands.json; configure with the release preset first" >&2
    exit 1
}

# One file per run, its report printed in one piece. clang-tidy counts on stderr the warnings
# that it suppresses in system headers; those lines are dropped.
tidy_one() {
    local out status=0
    out=$("$clang_tidy" -p "$build" --quiet --extra-arg=-Wno-ignored-optimization-argument \
        "$1" 2>&1) || status=$?
    out=$(printf '%s\n' "$out" | grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true)
    [ -z "$out" ] || printf '%s\n' "$out"
    return $status
}
export -f tidy_one
export clang_tidy build

# Every tracked C++ source that the build compiles: the consumer test builds its own.
git ls-files -z 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp' ':!:tests/consumer/*' |
    xargs -0 -P "$(nproc)" -n 1 bash -c 'tidy_one "$1"' tidy
echo "clang-tidy: clean"
