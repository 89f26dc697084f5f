#!/usr/bin/env bash
# Installs the library into a build-local prefix and builds the README's two examples against
# it in the README's words: the C++ one with find_package, the C one with pkg-config and a run
# path. Both must run from that prefix with no LD_LIBRARY_PATH. The C++ one is also built with
# "Inch" misspelt, and must then refuse the name. The consumer is built with the generator, make
# program, compilers and toolchain file of the library's build, and run under its emulator.
#   consume.sh <build-dir> <config> <this-dir> <examples-dir> <cmake> <generator> <make-program>
#              <c-compiler> <c-target-options> <c++-compiler> <toolchain-file> <readelf>
#              [<emulator>...]
# <config> is the configuration to install, empty for a single-config build without a build type;
# <c-target-options> are the words that a toolchain file's target and sysroot add to the C
# compiler's command line, such as clang's --target=; <toolchain-file> is empty for a build
# without one; the emulator words are those of a cross build.
set -euo pipefail
build=$1
config=$2
here=$3
examples=$4
cmake=$5
generator=$6
make_program=$7
cc=$8
read -ra cc_target <<<"$9"
cxx=${10}
toolchain=${11}
readelf=${12}
emulator=("${@:13}")
work=$build/consumer
rm -rf "$work"
prefix=$work/prefix
unset LD_LIBRARY_PATH

"$cmake" --install "$build" ${config:+--config "$config"} --prefix "$prefix" >/dev/null

# The program must load the installed library, not the one in the build folder. A cross build's
# program cannot be traced by this machine's ldd: the first folder of its run path must hold the
# libunits that it needs, and the run path goes before the system's folders without
# LD_LIBRARY_PATH.
loads_from_prefix() { # loads_from_prefix <program>
    local lib
    if [ ${#emulator[@]} -eq 0 ]; then
        lib=$(ldd "$1" | awk '$1 ~ /^libunits\.so/ { print $3 }')
    else
        local dynamic needed runpath
        dynamic=$("$readelf" -d "$1")
        needed=$(sed -n 's/.*(NEEDED).*\[\(libunits\.so[^]]*\)\]/\1/p' <<<"$dynamic")
        runpath=$(sed -n 's/.*(RUNPATH).*\[\([^]:]*\).*/\1/p' <<<"$dynamic")
        lib=$runpath/$needed
        [ -n "$needed" ] && [ -f "$lib" ] || lib=""
    fi
    case $lib in
    "$prefix"/*) ;;
    *)
        echo "$1 loads libunits from '$lib', not from $prefix" >&2
        return 1
        ;;
    esac
}

# C++, through the CMake package, in Release. A multi-config generator ignores CMAKE_BUILD_TYPE
# and takes --config instead, so that one variable goes unused; the Release output folder puts
# the programs in one place with either kind of generator.
bin=$work/bin
"$cmake" -S "$here/cpp" -B "$work/cpp" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
    ${toolchain:+--toolchain "$toolchain"} \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" -DUNITS_EXAMPLES="$examples" \
    --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DCMAKE_RUNTIME_OUTPUT_DIRECTORY_RELEASE="$bin" \
    >/dev/null
"$cmake" --build "$work/cpp" --config Release >/dev/null
loads_from_prefix "$bin/feet_to_inches"
out=$("${emulator[@]}" "$bin/feet_to_inches")
echo "C++ consumer: $out"
[ "$out" = "1.5 ft = 18 in" ]
# With "Inch" misspelt it names the unit it did not find and fails, printing no result.
status=0
out=$("${emulator[@]}" "$bin/misspelt_inch" 2>"$work/misspelt_inch.err") || status=$?
err=$(cat "$work/misspelt_inch.err")
echo "C++ consumer, \"Inch\" misspelt: status $status, $err"
[ "$status" -ne 0 ]
[ -z "$out" ]
[ "$err" = 'no unit named "inch"' ]

# C, through pkg-config, with the run path from pkg-config's libdir.
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name units.pc)")
export PKG_CONFIG_PATH
# A run path copied from libdir must be the plain path of the folder that holds pkgconfig/.
libdir=$(pkg-config --variable=libdir units)
[ "$libdir" = "$(dirname "$PKG_CONFIG_PATH")" ] || {
    echo "units.pc gives libdir '$libdir', not $(dirname "$PKG_CONFIG_PATH")" >&2
    exit 1
}
cd "$work"
# shellcheck disable=SC2046  # pkg-config's flags are words of their own
"$cc" "${cc_target[@]}" -o meters_to_kilometers "$examples/meters_to_kilometers.c" \
    $(pkg-config --cflags --libs units) -Wl,-rpath,"$(pkg-config --variable=libdir units)"
loads_from_prefix ./meters_to_kilometers
out=$("${emulator[@]}" ./meters_to_kilometers)
echo "C consumer: $out"
[ "$out" = "status 0: 2.5 m = 0.0025 km" ]
