#!/usr/bin/env bash
# Installs from Debian's packages whatever of this is missing:
#   setup.sh          what building the library and its examples needs: compilers, CMake, make
#   setup.sh --test   that, and what the tests and checks need as well, clang and Ninja included
#   setup.sh --cross  that, and the 64-bit ARM cross build's: the cross compiler, qemu-user and
#                     the arm64 GoogleTest and Google Benchmark. This adds the arm64 architecture
#                     to dpkg, and apt may upgrade libc6 to match libc6:arm64, so it is asked for
#                     by name only.
#   setup.sh --check  with the others: installs nothing, and fails, listing what is missing, when
#                     something is
# The options combine: setup.sh --test --cross.
set -euo pipefail

usage() {
    echo "usage: setup.sh [--test] [--cross] [--check]" >&2
    exit 2
}
testing=false
cross=false
checking=false
for option in "$@"; do
    case $option in
    --test) testing=true ;;
    --cross) cross=true ;;
    --check) checking=true ;;
    *) usage ;;
    esac
done

cmake_needed=3.25  # the presets' version

missing=()
need() { # need <package> <test command...>; a package is listed once, however many tests fail
    local package=$1
    shift
    "$@" >/dev/null 2>&1 || [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
}

# Whether a configure would find CMake package $1: the same search, wherever the package is
# (CMAKE_PREFIX_PATH included), not only where Debian puts it. Without CMake or a compiler
# nothing is found, and the package is installed along with them.
cmake_finds() {
    command -v cmake && command -v g++ || return 1
    local probe status=0
    probe=$(mktemp -d)
    printf '%s\n' "cmake_minimum_required(VERSION 3.13)" "project(probe CXX)" \
        "find_package($1 QUIET)" "if(NOT $1_FOUND)" "    message(FATAL_ERROR \"no $1\")" \
        "endif()" >"$probe/CMakeLists.txt"
    cmake -S "$probe" -B "$probe/build" || status=$?
    rm -rf "$probe"
    return $status
}
need g++ command -v g++
need gcc command -v gcc
need cmake command -v cmake
need make command -v make
if $testing; then
    need git command -v git
    need binutils command -v nm
    need pkg-config command -v pkg-config
    need libgtest-dev cmake_finds GTest
    need libbenchmark-dev cmake_finds benchmark
    # The format and tidy checks pin major version 14 of the LLVM tools.
    need clang-format-14 command -v clang-format-14
    need clang-tidy-14 command -v clang-tidy-14
    # The clang-multi preset: its compilers (Debian 12's are version 14) and its generator.
    need clang command -v clang
    need clang command -v clang++
    need ninja-build command -v ninja
fi
# Debian's names for the cross build of cmake/aarch64-linux-gnu.cmake; GoogleMock comes with
# GoogleTest's CMake package, which looks for it.
arm64_packages=(libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64)
installed() { # installed <package>: dpkg has it installed, whatever its architecture
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}
if $cross; then
    need g++-aarch64-linux-gnu command -v aarch64-linux-gnu-g++
    need gcc-aarch64-linux-gnu command -v aarch64-linux-gnu-gcc
    need qemu-user command -v qemu-aarch64
    for package in "${arm64_packages[@]}"; do
        need "$package" installed "$package"
    done
fi

fail() {
    echo "setup: $*" >&2
    exit 1
}

# Runs a command with its output shown only when it fails: apt's progress and debconf's remarks
# are noise otherwise.
quietly() {
    "$@" >"$log" 2>&1 || {
        cat "$log" >&2
        fail "'$*' failed"
    }
}

if $checking; then
    [ ${#missing[@]} -eq 0 ] || fail "missing: ${missing[*]}"
    exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
    command -v apt-get >/dev/null 2>&1 ||
        fail "no apt-get here. Install ${missing[*]} (Debian's names) with this system's" \
            "package manager, then run this again."
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        fail "installing needs root and there is no sudo. As root, run:" \
            "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    fi
    echo "setup: installing ${missing[*]}"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if [[ " ${missing[*]} " == *":arm64 "* ]] &&
        ! dpkg --print-foreign-architectures | grep -qx arm64; then
        quietly "${as_root[@]}" dpkg --add-architecture arm64
    fi
    quietly "${as_root[@]}" apt-get update
    unknown=()
    for package in "${missing[@]}"; do
        apt-cache show "$package" >/dev/null 2>&1 || unknown+=("$package")
    done
    if [ ${#unknown[@]} -gt 0 ]; then
        fail "this system's package lists have no ${unknown[*]}. Debian 12 has them all;" \
            "elsewhere install their equivalents (LLVM's own apt repository has clang-format-14" \
            "and clang-tidy-14 for other releases), then run this again."
    fi
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

version=$(cmake --version | sed -n '1s/[^0-9]*\([0-9][0-9.]*\).*/\1/p')
if [ "$(printf '%s\n' "$cmake_needed" "$version" | sort -V | head -n1)" != "$cmake_needed" ]; then
    fail "CMake $version is older than $cmake_needed, which the presets need. Debian 11 has" \
        "a newer one in bullseye-backports (apt-get install -t bullseye-backports cmake);" \
        "elsewhere take a release of CMake's own or 'pip install cmake' and put it first on PATH."
fi
