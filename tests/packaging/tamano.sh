#!/usr/bin/env bash
# Counts what the .deb installs as dpkg-gencontrol does, and compares it with its Installed-Size: a file or a link
# in whole KiB of its own size, anything else as one, the root folder too.
#   tamano.sh <folder of the .deb>
set -euo pipefail
paquete=$(ls "$1"/*.deb)
arbol=$(mktemp -d)
trap 'rm -rf "$arbol"' EXIT
dpkg-deb -x "$paquete" "$arbol"
contado=$(find "$arbol" -printf '%y %s\n' | awk '{ n += ($1 == "f" || $1 == "l") ? int(($2 + 1023) / 1024) : 1 } END { print n }')
declarado=$(dpkg-deb -f "$paquete" Installed-Size)
echo "Installed-Size $declarado, counted $contado"
[[ $declarado == "$contado" ]]
