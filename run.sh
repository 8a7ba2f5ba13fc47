#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source prepare.sh

program=${1:-zempa0}
if [[ ! -f programs/$program/main.cpp ]]; then
    echo "usage: $0 [zempa0|zempa1|zempa2|zempa3|juegos]" >&2
    exit 2
fi

install_missing
configure build
cmake --build build --target "$program"
exec "build/suite/$program"
