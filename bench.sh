#!/usr/bin/env bash
# Builds a release build and prints the benchmark figures, each with the ratio to its floor.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
brindamar_ensure_deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target bench_brindamar bench_commandline -j "$(brindamar_jobs)"
# The figures are only as good as the machine is quiet: its load is printed beside them.
load() { echo "== $1: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"; }
load "before the window's figures"
QT_QPA_PLATFORM=offscreen build-release/bench/bench_brindamar
load "after them, before the command line's"
build-release/bench/bench_commandline
load "after them"
