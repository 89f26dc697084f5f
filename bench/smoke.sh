#!/bin/sh
# Runs every benchmark briefly: smoke.sh LOAD_DRIVER BENCHMARK...
set -eu
load=$1
shift
for program in "$@"; do
    echo "== $program"
    "$program" --benchmark_min_time=0.01
done
echo "== $load"
"$load" --runs=3
