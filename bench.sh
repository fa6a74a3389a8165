#!/usr/bin/env bash
# Builds a release build and prints the benchmark figures, each with the ratio to its floor.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
brindamar_ensure_deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target bench_brindamar bench_commandline -j "$(brindamar_jobs)"
QT_QPA_PLATFORM=offscreen build-release/bench/bench_brindamar
build-release/bench/bench_commandline
