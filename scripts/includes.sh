#!/usr/bin/env bash
# Lists, for each folder of the program, the folders that its files include,
# and checks the layering: no window includes another window's class, the
# window folders' includes form no circle, and each CMake library declares
# every folder that it includes. Exits 1 on a fault. `--liste` only lists.
set -euo pipefail
cd "$(dirname "$0")/.."
dossiers=(common platform platform/qt tournament home sheets publication registration
  composition rounds standings swiss sharing app)
fenetres=(home registration composition rounds standings swiss sharing)

inclus() {  # the folders included by the files of folder $1, itself left out
  grep -ho '^#include "[a-z/]*/[A-Za-z0-9_]*\.h"' "$1"/*.cpp "$1"/*.h 2>/dev/null |
    sed 's/^#include "//; s|/[^/]*$||' | sort -u | grep -vx "$1" || true
}

if [ "${1:-}" = "--liste" ]; then
  for d in "${dossiers[@]}"; do echo "$d -> $(inclus "$d" | tr '\n' ' ')"; done
  exit 0
fi

fautes=0
faute() { echo "includes: $*" >&2; fautes=1; }

# A window's class is included only by its own files, and by app/ which registers them.
for d in "${dossiers[@]}"; do
  [ "$d" = app ] && continue
  for f in "$d"/*.cpp "$d"/*.h; do
    [ -e "$f" ] || continue
    propre=$(basename "$f" | sed -E 's/^(Form[0-9]+).*/\1/')
    while read -r h; do
      [ -n "$h" ] || continue
      [ "$(basename "$h" .h)" = "$propre" ] || faute "$f includes the window $h"
    done < <(grep -ho '^#include "[a-z/]*/Form[0-9]*\.h"' "$f" | sed 's/^#include "//; s/"$//')
  done
done

# No circle between window folders: a walk from each finds no way back to it.
atteint() {  # does folder $1 reach folder $2 through the window folders' includes?
  local vus=" $1 " pile=("$1") d s
  while [ ${#pile[@]} -gt 0 ]; do
    d=${pile[-1]}; unset 'pile[-1]'
    for s in $(inclus "$d"); do
      [ "$s" = "$2" ] && return 0
      case " ${fenetres[*]} " in *" $s "*) ;; *) continue ;; esac
      case "$vus" in *" $s "*) continue ;; esac
      vus+="$s "; pile+=("$s")
    done
  done
  return 1
}
for d in "${fenetres[@]}"; do
  atteint "$d" "$d" && faute "the window folder $d includes itself through another"
done

# Each library links, and so declares, every folder whose headers it includes.
# A folder's library is named after its last part (platform/qt: brevalo_qt).
bibliotheque() { echo "brevalo_${1##*/}"; }
for d in "${dossiers[@]}"; do
  [ "$d" = app ] && continue
  nom=$(bibliotheque "$d")
  ligne=$(grep -E "^brevalo_module\($nom $d( |\))" CMakeLists.txt || true)
  [ -n "$ligne" ] || { faute "no library for $d in CMakeLists.txt"; continue; }
  for s in $(inclus "$d"); do
    case " ${dossiers[*]} " in *" $s "*) ;; *) faute "$d includes $s, which is no library"; continue ;; esac
    [ "$s" = app ] && { faute "$d includes app"; continue; }
    dep=$(bibliotheque "$s")
    case " $ligne " in *" $dep "* | *" $dep)"*) ;; *) faute "$nom includes $s but does not link $dep" ;; esac
  done
done
exit $fautes
