#!/usr/bin/env bash
# Makes the .deb with cpack in a folder of its own, and holds it to lintian, which may find nothing but the
# maintainer's address: the project has none to give.
#   lintian.sh <build folder> <work folder>
set -euo pipefail
rm -rf "$2"
cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || { cat "$2.log"; exit 1; }
paquete=$(ls "$2"/*.deb)
hallado=$(lintian -I --pedantic "$paquete" 2>/dev/null | grep -E '^[A-Z]: ' || true)
echo "$hallado"
otros=$(grep -Ev '^E: zempa: (malformed-contact Maintainer |bogus-mail-host-in-debian-changelog )' <<<"$hallado" || true)
if [[ -n $otros ]]; then
    echo "lintian finds more than the maintainer's address:"
    echo "$otros"
    exit 1
fi
