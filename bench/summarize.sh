#!/bin/sh
# Summarises the rows that the benchmark binaries write with --ratio_out (name, unit, value,
# tab-separated) over several runs: the median, the lowest and the highest value of each figure,
# and the project's target where it has one (the stretch target in brackets).
#
#     bench/summarize.sh FILE...
set -eu
cat "$@" | awk -F '\t' '
function target(name) {
    if (name == "Convert/generic/throughput") return "4 (3)"
    if (name == "Convert/generic/latency") return "1.3"
    if (name ~ /^Convert\/temperature\/.* over /) return "1.2"
    if (name ~ /^Convert\/same_unit\/[a-z]+$/) return "1.5"
    if (name ~ /^UnitsConverter\/.*\/throughput$/) return "4"
    if (name ~ /^GetUnit(Type|Symbol)\/by_name\//) return "50 (35)"
    if (name == "Load/above empty") return "1.0 (0.8)"
    if (name ~ /^Load\/heap held above empty/ || name == "Load/operator new live") return "400"
    return ""
}
$2 != "ns/item" || $1 ~ /^Floor\// {
    key = $1 "\t" $2
    if (!(key in count)) order[++keys] = key
    values[key, ++count[key]] = $3 + 0
}
END {
    printf "%-68s %-8s %9s %9s %9s %4s  %s\n", "figure", "unit", "median", "min", "max", "n", "target"
    for (k = 1; k <= keys; ++k) {
        key = order[k]
        n = count[key]
        for (i = 1; i <= n; ++i) v[i] = values[key, i]
        for (i = 2; i <= n; ++i) {
            x = v[i]
            for (j = i - 1; j >= 1 && v[j] > x; --j) v[j + 1] = v[j]
            v[j + 1] = x
        }
        median = (n % 2 == 1) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        split(key, parts, "\t")
        printf "%-68s %-8s %9.3f %9.3f %9.3f %4d  %s\n", parts[1], parts[2], median, v[1], v[n], n, target(parts[1])
    }
}'
