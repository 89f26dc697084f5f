#!/usr/bin/env bash
# A cross build follows an edit of a name table: after one, it stops and names the rebuild of the
# generator that it takes from the release build, and once that is rebuilt it writes its
# generated sources anew. Run after the release and cross workflows; the edit is a new time stamp.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
    echo "check-cross-edit: $*" >&2
    exit 1
}
touch src/names/symbol_table.cpp
if out=$(cmake --build build/cross 2>&1); then
    fail "the cross build took a generator older than the table it was built from"
fi
rebuild="cmake --build $PWD/build/release --target units_name_generator"
grep -qF "$rebuild" <<<"$out" || fail "the cross build failed without naming '$rebuild':
$out"
cmake --build build/release --target units_name_generator >/dev/null
out=$(cmake --build build/cross 2>&1) || fail "the cross build failed after the rebuild:
$out"
grep -q "Writing the key orders" <<<"$out" || fail "the cross build wrote no name sources:
$out"
echo "cross edit: the stale generator was refused, the rebuilt one ran"
