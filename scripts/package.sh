#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and makes its Debian
# package: build/paquet/brevalo_<version>_<arch>.deb.
# BREVALO_ARBRE names a Release build tree to reuse (default build/release, the
# tree of scripts/run.sh); a tree built with the sanitizers is refused.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${BREVALO_JOBS:-$(nproc)}"
ARBRE="${BREVALO_ARBRE:-build/release}"
SORTIE="$PWD/build/paquet"
bash scripts/install-deps.sh
options=(-DCMAKE_BUILD_TYPE=Release)
if [ -f "$ARBRE/CMakeCache.txt" ]; then
  if grep -Eq '^BREVALO_(SANITIZE|FUZZ):BOOL=ON' "$ARBRE/CMakeCache.txt"; then
    echo "package.sh: $ARBRE is built with the sanitizers; name a Release tree in BREVALO_ARBRE" >&2
    exit 1
  fi
else
  options+=(-DBREVALO_TESTS=OFF)
fi
cmake -S . -B "$ARBRE" "${options[@]}" >/dev/null
# Only what the package carries; the tests and benchmarks of a reused tree are its own business.
cmake --build "$ARBRE" -j"$JOBS" --target brevalo brevalo_paquet
rm -f "$SORTIE"/brevalo_*.deb
(cd "$ARBRE" && cpack -G DEB -B "$SORTIE" >/dev/null)
ls "$SORTIE"/brevalo_*.deb
