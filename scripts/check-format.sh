#!/usr/bin/env bash
# Fails when a tracked C or C++ source is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/llvm-tools.sh
clang_format=$(llvm_tool clang-format)
git ls-files -z '*.h' '*.cpp' '*.c' | xargs -0 "$clang_format" --dry-run --Werror
echo "format: clean"
