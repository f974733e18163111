#!/usr/bin/env bash
# The program installed or built answers --version and --help without any
# display and without a Qt platform named, and exits with 0.
set -euo pipefail
programme="$1"
for option in --version --help; do
  sortie="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$programme" "$option")" || {
    echo "$programme $option: exit status $?" >&2
    exit 1
  }
  case "$option" in
    --version) expected='^brevalo [0-9]+\.[0-9]+\.[0-9]+$' ;;
    --help) expected='^Usage: brevalo ' ;;
  esac
  head -n1 <<<"$sortie" | grep -Eq "$expected" || { echo "$programme $option printed: $sortie" >&2; exit 1; }
done
# The French help under a French locale.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=fr_FR.UTF-8 "$programme" --help | head -n1 | grep -q '^Usage : brevalo '
echo "$programme: --version and --help answered without a display"
