#!/usr/bin/env bash
# Makes the pictures of the organiser's guide again, in docs/images, from the
# render tests (a tournament day played through the windows, offscreen).
# Run it after a change to a window that the guide shows, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${BREVALO_JOBS:-$(nproc)}"
ARBRE="${BREVALO_ARBRE:-build/release-tests}"
bash scripts/install-deps.sh
cmake -S . -B "$ARBRE" -DCMAKE_BUILD_TYPE=Release -DBREVALO_TESTS=ON >/dev/null
cmake --build "$ARBRE" -j"$JOBS" --target tests_qt
rm -f docs/images/*.png
QT_QPA_PLATFORM=offscreen BREVALO_IMAGES_GUIDE="$PWD/docs/images" \
  "$ARBRE/tests/tests_qt" --gtest_filter='GuideRendu.*' >/dev/null
ls -l docs/images
