#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build over its seed corpus, all at the same time, and reports
# them in order.
# Usage: scripts/run-fuzzers.sh BUILD_DIR LIBFUZZER_OPTION...   (for example -runs=20000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
# As in the tests: keeps the leak check's tracer from crashing on some dynamic TLS blocks.
export ASAN_OPTIONS="intercept_tls_get_addr=0"
names=()
pids=()
for target in "$build"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/$name"
    "$target" -max_len=65536 -artifact_prefix="$build/" "$@" "$corpus" \
        $( [ -d "$seeds" ] && echo "$seeds" ) > "$build/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done
status=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    echo "-- $name"
    if ! wait "${pids[$i]}"; then
        tail -n 40 "$build/$name.log"
        status=1
    else
        grep -E "^(Done|#[0-9]+.*DONE)" "$build/$name.log" | tail -n 1 || true
    fi
done
exit $status
