#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail
paquets=(
  build-essential cmake pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev
  libzip-dev libpugixml-dev libfreexl-dev libxlsxwriter-dev libboost-dev
  # The pages shared on the club's network, and the QR code of their address.
  libmicrohttpd-dev libqrencode-dev
  fonts-liberation2 fonts-dancingscript
  xvfb xauth x11-utils imagemagick poppler-utils
  locales
  x11-xkb-utils xdotool
  # The tests open every workbook the program writes in a real spreadsheet program.
  libreoffice-calc-nogui
  # The Debian package: its icon sizes, its libraries' packages, its checks.
  librsvg2-bin dpkg-dev lintian desktop-file-utils man-db appstream
  # The tests render the published pages in a headless browser.
  chromium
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
# A test reads numbers under a French desktop locale: the machine must have one.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8'; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(fr_FR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
