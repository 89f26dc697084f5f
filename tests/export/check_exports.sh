#!/usr/bin/env bash
# Fails unless the shared library exports exactly the intended surface: nothing outside the
# library's namespaces and its C entry point, and every entry of the checked-in list.
#   check_exports.sh <libunits.so> <expected-symbols.txt> [<nm>]
# <nm> is the target's, as CMake found it for the build; plain nm by default.
set -euo pipefail
lib=$1
expected=$2
nm=${3:-nm}

actual=$("$nm" -D --defined-only -C "$lib" | cut -d' ' -f3- | LC_ALL=C sort -u)

stray=$(grep -vE '^((vtable|typeinfo|typeinfo name) for )?torvik::platform::core::units::|^Convert$' \
    <<<"$actual" || true)
if [ -n "$stray" ]; then
    echo "exported outside the library's namespaces:"
    echo "$stray"
    exit 1
fi

if ! diff <(LC_ALL=C sort -u "$expected") <(echo "$actual"); then
    echo "the export table differs from $expected ('<' missing, '>' unexpected)"
    exit 1
fi
echo "export table: $(wc -l <<<"$actual") symbols, as expected"
