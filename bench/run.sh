#!/bin/sh
# Builds the release preset and runs the benchmark suite RUNS times (default 3), then prints
# every figure's median and spread over the runs: benchmarks as multiples of the floor measured
# in the same process, the load in milliseconds above an empty library.
#
#     bench/run.sh [RUNS]
#
# UNITS_BENCH_BUILD_DIR builds a Release tree there instead of build/release;
# UNITS_BENCH_ARGS adds Google Benchmark flags (e.g. --benchmark_filter=Convert);
# UNITS_BENCH_OUT keeps the logs and rows in that directory instead of a temporary one.
set -eu
runs=${1:-3}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"

if [ -n "${UNITS_BENCH_BUILD_DIR:-}" ]; then
    build_dir=$UNITS_BENCH_BUILD_DIR
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DUNITS_BUILD_BENCHMARKS=ON >/dev/null
else
    build_dir=build/release
    cmake --preset release >/dev/null
fi
cmake --build "$build_dir" --target units_benchmarks -j "${UNITS_BENCH_JOBS:-8}"

out=${UNITS_BENCH_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/units-bench.XXXXXX")}
mkdir -p "$out"
r=1
while [ "$r" -le "$runs" ]; do
    for name in convert units_converter find_converter name_lookup global_name lists; do
        echo "run $r/$runs: $name" >&2
        # Repetitions in random order spread a passing disturbance over all benchmarks.
        # shellcheck disable=SC2086
        "$build_dir/bench/${name}_bench" --benchmark_repetitions=3 \
            --benchmark_enable_random_interleaving=true ${UNITS_BENCH_ARGS:-} \
            --ratio_out="$out/$name.$r.tsv" >"$out/$name.$r.log" 2>&1
    done
    echo "run $r/$runs: load" >&2
    "$build_dir/bench/units_bench_load" --runs=51 --ratio_out="$out/load.$r.tsv" \
        >"$out/load.$r.log"
    r=$((r + 1))
done

echo "$(date -u +%Y-%m-%d), $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
sh "$source_dir/bench/summarize.sh" "$out"/*.tsv
echo "logs and rows: $out"
