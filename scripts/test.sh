#!/usr/bin/env bash
# Installs what is missing, then builds everything twice and runs every test in
# each build: with the sanitizers (Debug), and as users run it (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
# BREVALO_JOBS limits the parallel build and test jobs on a shared machine.
JOBS="${BREVALO_JOBS:-$(nproc)}"
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBREVALO_TESTS=ON -DBREVALO_SANITIZE=ON >/dev/null
cmake --build build/test -j"$JOBS"
(cd build/test && ctest --output-on-failure -j"$JOBS")
# One Release tree builds the tests and the benchmarks.
cmake -S . -B build/release-tests -DCMAKE_BUILD_TYPE=Release -DBREVALO_TESTS=ON -DBREVALO_BENCH=ON >/dev/null
cmake --build build/release-tests -j"$JOBS"
(cd build/release-tests && ctest --output-on-failure -j"$JOBS")
# The benchmarks are run once, briefly, so that they cannot rot; no time is asserted.
if [ -x build/release-tests/bench/brevalo_bench ]; then
  build/release-tests/bench/brevalo_bench --benchmark_min_time=0.01
fi
