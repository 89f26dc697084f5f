#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages, when it is missing.
set -euo pipefail

missing=()
need() { # need <package> <test command...>
    local package=$1
    shift
    "$@" >/dev/null 2>&1 || missing+=("$package")
}
need g++ command -v g++
need cmake command -v cmake
need make command -v make
need binutils command -v nm
need pkg-config command -v pkg-config
need libgtest-dev test -e /usr/include/gtest/gtest.h
need libgmock-dev test -e /usr/include/gmock/gmock.h
need libbenchmark-dev test -e /usr/include/benchmark/benchmark.h
need clang-format command -v clang-format
need clang-tidy command -v clang-tidy

if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
    else
        sudo=
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
