#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBREVALO_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/app/brevalo "$@"
