#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# BREVALO_JOBS limits the parallel build and test jobs on a shared machine.
JOBS="${BREVALO_JOBS:-$(nproc)}"
bash scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBREVALO_TESTS=ON -DBREVALO_SANITIZE=ON >/dev/null
cmake --build build/test -j"$JOBS"
export QT_QPA_PLATFORM=offscreen
(cd build/test && ctest --output-on-failure -j"$JOBS")
# The benchmarks are built and run once, briefly, so that they cannot rot; no time is asserted.
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBREVALO_TESTS=OFF -DBREVALO_BENCH=ON >/dev/null
cmake --build build/bench -j"$JOBS"
if [ -x build/bench/bench/brevalo_bench ]; then
  build/bench/bench/brevalo_bench --benchmark_min_time=0.01
fi
