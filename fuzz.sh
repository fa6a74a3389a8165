#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them all at once for the given number of seconds.
# Usage: ./fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:?usage: ./fuzz.sh SECONDS}
source scripts/ensure-deps.sh
brindamar_ensure_deps
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDAMAR_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzers -j "$(brindamar_jobs)"
scripts/run-fuzzers.sh build-fuzz -max_total_time="$seconds"
