#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail
paquets=(
  build-essential cmake pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev
  libzip-dev libpugixml-dev libfreexl-dev libxlsxwriter-dev libboost-dev
  fonts-liberation2 fonts-dancingscript
  xvfb xauth x11-utils imagemagick poppler-utils
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi
