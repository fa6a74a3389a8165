#!/usr/bin/env bash
# Counts the instructions of every click of the benchmark and of its floor under callgrind, the
# figure no load on the machine disturbs, and prints their ratios. Each click runs five times
# between its two states; the median count of each is taken, all threads included.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-deps.sh
brindamar_ensure_deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target bench_brindamar -j "$(brindamar_jobs)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen BRINDAMAR_CLICK_RUNS=5 valgrind --tool=callgrind \
    --callgrind-out-file="$out/clicks.%p" build-release/bench/bench_brindamar --clicks \
    >/dev/null 2>"$out/valgrind.log" || { cat "$out/valgrind.log" >&2; exit 1; }
# Each dump is named "row|click" or "row|floor"; its summary line counts every thread.
for dump in "$out"/clicks.*.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    count=$(sed -n 's/^summary: //p' "$dump")
    printf '%s\t%s\n' "$name" "$count"
done | awk -F'\t' '
    function median(list,    n, parts, i, j, t) {
        n = split(list, parts, " ")
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if (parts[j] + 0 < parts[i] + 0) { t = parts[i]; parts[i] = parts[j]; parts[j] = t }
        return parts[int((n + 1) / 2)]
    }
    {
        split($1, key, "[|]")
        if (!(key[1] in seen)) { seen[key[1]] = 1; order[++rows] = key[1] }
        counts[key[1], key[2]] = counts[key[1], key[2]] " " $2
    }
    END {
        printf "%-44s %14s %14s %7s\n", "click (instructions, median of 5)", "click", "floor", "ratio"
        for (r = 1; r <= rows; r++) {
            row = order[r]
            click = median(counts[row, "click"])
            floor = median(counts[row, "floor"])
            ratio = click / floor
            printf "%-44s %14d %14d %7.2f%s\n", row, click, floor, ratio, (ratio > 1.3 ? "   over 1.3" : "")
        }
    }'
