#!/usr/bin/env bash
# Makes the Debian package, checks it with lintian, installs it on this
# machine, starts the INSTALLED program under Xvfb with a fresh program folder,
# checks that its window appears and that its default templates and logos are
# put into the folder, then removes the package again.
# Needs root (or sudo): it installs and removes a system package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh
paquets=(build/paquet/brevalo_*.deb)
paquet="$PWD/${paquets[0]}"

lintian --fail-on error --tag-display-limit 0 "$paquet"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if dpkg-query -W -f='${Status}' brevalo 2>/dev/null | grep -q "install ok installed"; then
  echo "package-check.sh: brevalo is already installed here; remove it first" >&2
  exit 1
fi

travail="$(mktemp -d)"
xvfb_pid="" programme_pid=""
nettoyer() {
  [ -n "$programme_pid" ] && kill "$programme_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q brevalo >/dev/null 2>&1 || true
  rm -rf "$travail"
}
trap nettoyer EXIT

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$paquet" >/dev/null
[ -x /usr/bin/brevalo ] || { echo "package-check.sh: /usr/bin/brevalo is not installed" >&2; exit 1; }
desktop-file-validate /usr/share/applications/brevalo.desktop
for taille in 16 32 48 256; do
  test -s "/usr/share/icons/hicolor/${taille}x${taille}/apps/brevalo.png"
done
man -w brevalo >/dev/null
[ "$(man -L fr -w brevalo)" = /usr/share/man/fr/man1/brevalo.1.gz ] ||
  { echo "package-check.sh: no French manual page" >&2; exit 1; }
appstreamcli validate --no-net --no-color /usr/share/metainfo/*.Brevalo.metainfo.xml
test -s /usr/share/doc/brevalo/guide-organisateur.md
# --version and --help answer without a display.
bash tests/app/sans-ecran.sh /usr/bin/brevalo

# A display of its own, whatever number is free.
exec 3>"$travail/ecran"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$travail/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$travail/ecran" ] && break; sleep 0.2; done
ecran=":$(head -n1 "$travail/ecran")"

# A folder whose name has a blank, as the default one has.
dossier="$travail/Jeux de dames"
env -u QT_QPA_PLATFORM DISPLAY="$ecran" BREVALO_DOSSIER="$dossier" /usr/bin/brevalo >"$travail/brevalo.log" 2>&1 &
programme_pid=$!

fenetre=""
for _ in $(seq 100); do
  fenetre="$(DISPLAY="$ecran" xdotool search --onlyvisible --pid "$programme_pid" 2>/dev/null | head -n1 || true)"
  [ -n "$fenetre" ] && break
  kill -0 "$programme_pid" 2>/dev/null || break
  sleep 0.2
done
if [ -z "$fenetre" ]; then
  echo "package-check.sh: the installed program showed no window" >&2
  cat "$travail/brevalo.log" >&2
  exit 1
fi
DISPLAY="$ecran" xwininfo -id "$fenetre" | grep -q 'Map State: IsViewable'
[ "$(readlink "/proc/$programme_pid/exe")" = /usr/bin/brevalo ]
# The window bears the icon the package installed in the desktop's icon theme.
DISPLAY="$ecran" xprop -id "$fenetre" _NET_WM_ICON | head -n1 | grep -q 'Icon' ||
  { echo "package-check.sh: the window has no icon" >&2; exit 1; }

manquants=()
for nom in Classements4 Classements6 Classements8 Classements10 Classements12 ClassementsUN \
           SysSuisseIntégral TB_4 TB_6 TB_8 TB_10 TB_12 TB_UN; do
  # A workbook is a zip archive: it begins with "PK".
  [ "$(head -c2 "$dossier/$nom.xlsx" 2>/dev/null)" = PK ] || manquants+=("$nom.xlsx")
done
for nom in logo.Bmp logoKW.Bmp; do
  [ "$(head -c2 "$dossier/$nom" 2>/dev/null)" = BM ] || manquants+=("$nom")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "package-check.sh: missing from the program folder: ${manquants[*]}" >&2
  exit 1
fi

kill "$programme_pid"; wait "$programme_pid" 2>/dev/null || true; programme_pid=""
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q brevalo >/dev/null
[ ! -e /usr/bin/brevalo ] || { echo "package-check.sh: /usr/bin/brevalo is left after removal" >&2; exit 1; }
echo "package-check.sh: $(basename "$paquet") installs, starts, finds its templates and removes cleanly"
