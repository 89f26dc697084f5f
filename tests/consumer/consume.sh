#!/usr/bin/env bash
#   consume.sh <build-dir> <this-dir> <cmake> <c-compiler>
set -euo pipefail
build=$1
here=$2
cmake=$3
cc=$4
work=$build/consumer
rm -rf "$work"
prefix=$work/prefix

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# C++, through the CMake package.
"$cmake" -S "$here/cpp" -B "$work/cpp" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
"$cmake" --build "$work/cpp" >/dev/null
out=$("$work/cpp/consumer")
echo "C++ consumer: $out"
[ "$out" = "1 ft = 12 in" ]

# C, through pkg-config.
libdir=$(dirname "$(find "$prefix" -name units.pc)")
export PKG_CONFIG_PATH=$libdir
"$cc" -std=c11 -Wall -Wextra -Werror -o "$work/c-consumer" "$here/c/consumer.c" \
    $(pkg-config --cflags --libs units)
out=$(LD_LIBRARY_PATH="$(pkg-config --variable=libdir units)" "$work/c-consumer")
echo "C consumer: $out"
[ "$out" = "2.5 m = 0.0025 km" ]
