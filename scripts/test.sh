#!/usr/bin/env bash
# Builds and runs every test: a release build with warnings as errors and the header check,
# cross builds for this machine's own system (in a copy of the tree) and, where their packages
# are installed, for 64-bit ARM with GCC and with clang under qemu-user, the same tests built
# with clang under a multi-config generator (Release), an ASan+UBSan build, the concurrency test
# under TSan, and the format and clang-tidy checks. Each test step fails when it finds no tests,
# and the run fails if it changed the tree or left build/release out of date.
#   test.sh           the 64-bit ARM builds run if their packages are installed
#   test.sh --cross   installs them first (scripts/setup.sh --cross), so that they always run
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") cross=() ;;
--cross) cross=(--cross) ;;
*)
    echo "usage: test.sh [--cross]" >&2
    exit 2
    ;;
esac
bash scripts/setup.sh --test "${cross[@]}"
tree_before=$(git status --porcelain=v1 --untracked-files=all)

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset release
bash scripts/check-cross-build.sh build/release
if bash scripts/setup.sh --cross --check >/dev/null 2>&1; then
    cmake --workflow --preset aarch64
    cmake --workflow --preset aarch64-clang
else
    echo "test: the 64-bit ARM cross builds are left out, their packages missing:" \
        "bash scripts/test.sh --cross installs them (it adds the arm64 architecture to dpkg)"
fi
cmake --workflow --preset clang-multi
cmake --workflow --preset sanitize
cmake --workflow --preset tsan
bash scripts/check-format.sh
bash scripts/check-tidy.sh build/release

[ "$(git status --porcelain=v1 --untracked-files=all)" = "$tree_before" ] || {
    echo "test: the run changed the tree:" >&2
    git status --short >&2
    exit 1
}
rebuilt=$(cmake --build build/release | grep -E '^\[ *[0-9]+%\] (Building|Linking)' || true)
[ -z "$rebuilt" ] || {
    echo "test: the run left build/release out of date:" >&2
    echo "$rebuilt" >&2
    exit 1
}
echo "test: every step passed; the tree and build/release are as the run found them"
