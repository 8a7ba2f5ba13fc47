#!/usr/bin/env bash
# Holds the .deb to lintian, which may find nothing but the maintainer's address: the project has none to give.
#   lintian.sh <folder of the .deb>
set -euo pipefail
hallado=$(lintian -I --pedantic "$1"/*.deb 2>/dev/null | grep -E '^[A-Z]: ' || true)
echo "$hallado"
otros=$(grep -Ev '^E: zempa: (malformed-contact Maintainer |bogus-mail-host-in-debian-changelog )' <<<"$hallado" || true)
if [[ -n $otros ]]; then
    echo "lintian finds more than the maintainer's address:"
    echo "$otros"
    exit 1
fi
