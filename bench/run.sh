#!/bin/sh
# Builds the release preset and runs the benchmark suite RUNS times (default 3), then prints
# every figure's median and spread over the runs: benchmarks as multiples of the floor measured
# in the same process, the load in milliseconds above an empty library.
#
#     bench/run.sh [RUNS]
#
# UNITS_BENCH_BUILD_DIR builds there instead of build/release, with the release preset's
# settings (link-time optimisation included);
# UNITS_BENCH_JOBS sets the number of parallel build jobs (default 8);
# UNITS_BENCH_ARGS adds Google Benchmark flags (e.g. --benchmark_filter=Convert);
# UNITS_BENCH_OUT keeps the logs and rows in that directory; without it they go to a temporary
# one that is removed at the end.
set -eu
runs=${1:-3}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"

# Any build folder gets the release preset's cache variables: the figures are those of the
# build that ships.
build_dir=${UNITS_BENCH_BUILD_DIR:-build/release}
cmake --preset release -B "$build_dir" -DUNITS_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target units_benchmarks -j "${UNITS_BENCH_JOBS:-8}"

if [ -n "${UNITS_BENCH_OUT:-}" ]; then
    out=$UNITS_BENCH_OUT
    mkdir -p "$out"
else
    out=$(mktemp -d "${TMPDIR:-/tmp}/units-bench.XXXXXX")
    trap 'rm -rf "$out"' EXIT
    trap 'exit 130' INT TERM
fi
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
if [ -n "${UNITS_BENCH_OUT:-}" ]; then
    echo "logs and rows: $out"
fi
