#!/usr/bin/env bash
# What the package installs beside the program, checked as the desktop and
# man check them: the desktop entry, the AppStream description, and the
# manual pages in English and French rendered with every warning shown.
# Any complaint fails the check.
set -euo pipefail
paquet="$1"
echec=0
plainte() { echo "$1:"; echo "$2"; echec=1; }

sortie="$(desktop-file-validate "$paquet/brevalo.desktop" 2>&1)" || echec=1
[ -z "$sortie" ] || plainte brevalo.desktop "$sortie"

sortie="$(appstreamcli validate --no-net --no-color "$paquet/brevalo.metainfo.xml" 2>&1)" ||
  plainte brevalo.metainfo.xml "$sortie"

for page in brevalo.1 brevalo.fr.1; do
  erreurs="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$paquet/$page" 2>&1 >/dev/null)" ||
    plainte "$page" "man failed"
  [ -z "$erreurs" ] || plainte "$page" "$erreurs"
  # The page's sections, as a reader looks them up.
  texte="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$paquet/$page" 2>/dev/null)"
  for mot in BREVALO_DOSSIER Absences Publication 8080 --version --help; do
    grep -qF -- "$mot" <<<"$texte" || plainte "$page" "does not name $mot"
  done
done
[ "$echec" -eq 0 ] && echo "the desktop entry, the AppStream description and both manual pages pass their checks"
exit "$echec"
