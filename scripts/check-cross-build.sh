#!/usr/bin/env bash
# Cross builds, for this machine's own system, in a copy of the tree, so that its edits leave
# the tree and its build folders as they are:
# - the cross preset, whose emulator runs nothing: a white-box test builds alone in the fresh
#   folder, then everything builds, and the name sources that its own generator for the build
#   machine writes are those of the native build <release-dir>;
# - a table edit, under make and under Ninja Multi-Config: the next build writes other key
#   orders, and undoing the edit brings back the first;
# - without an emulator, the configure leaves the tests out and says so.
#   check-cross-build.sh <release-dir>
set -euo pipefail
cd "$(dirname "$0")/.."
release=$(realpath "$1")
fail() {
    echo "check-cross-build: $*" >&2
    exit 1
}
[ -f "$release/generated/names/name_key_orders.cpp" ] ||
    fail "no name sources in $release: build the release preset first"

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The files of the work tree as they stand, edits included, but not what git ignores.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$copy"
cd "$copy"

same_names() { # same_names <generated folder> <reference folder>
    cmp -s "$1/name_key_orders.cpp" "$2/name_key_orders.cpp" &&
        cmp -s "$1/unit_ids.h" "$2/unit_ids.h"
}
build() { # build <build-dir> <cmake --build arguments>...: quiet unless it fails
    local out
    out=$(cmake --build "$@" 2>&1) || fail "cmake --build $* failed:
$out"
}

cmake --preset cross >/dev/null
build build/cross --target names_test
build build/cross
same_names build/cross/generated/names "$release/generated/names" ||
    fail "the cross build wrote other name sources than $release"
echo "cross: a test built alone in a fresh folder, then everything;" \
    "the name sources are the native build's"

table=src/names/symbol_table.cpp
cp "$table" "$copy/table.orig"
grep -qF '{L"Ym", ' "$table" || fail "no \"Ym\" in $table to respell"
cmake -B build/cross-multi -G "Ninja Multi-Config" -DCMAKE_SYSTEM_NAME=Linux \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/bin/false -DUNITS_BUILD_TESTS=OFF \
    -DUNITS_BUILD_BENCHMARKS=OFF -DUNITS_BUILD_EXAMPLES=OFF >/dev/null
for folder in build/cross build/cross-multi; do
    generated=$folder/generated/names
    [ "$folder" = build/cross ] || generated=$folder/generated/Release/names
    args=("$folder" --target units_generate_names --config Release)
    build "${args[@]}"
    same_names "$generated" "$release/generated/names" ||
        fail "$folder: not the native name sources"
    sed -i 's/{L"Ym", /{L"zYm", /' "$table"
    build "${args[@]}"
    ! same_names "$generated" "$release/generated/names" ||
        fail "$folder: respelling \"Ym\" left the key orders as they were"
    cp "$copy/table.orig" "$table"
    build "${args[@]}"
    same_names "$generated" "$release/generated/names" ||
        fail "$folder: undoing the edit did not bring back the native name sources"
done
echo "cross: a table edit and its undoing were followed under make and Ninja Multi-Config"

out=$(cmake -B build/no-emulator -DCMAKE_SYSTEM_NAME=Linux 2>&1) || fail "configure failed:
$out"
grep -q "runs no tests: they are left out" <<<"$out" ||
    fail "a cross build without an emulator did not say that it leaves the tests out:
$out"
listed=$(ctest --test-dir build/no-emulator -N | sed -n 's/^Total Tests: //p')
[ "$listed" = 0 ] || fail "a cross build without an emulator lists $listed tests"
echo "cross: without an emulator the tests are left out, as the configure says"
