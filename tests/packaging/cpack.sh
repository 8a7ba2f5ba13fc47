#!/usr/bin/env bash
# Makes the .deb with cpack, as a user would, into a folder of its own: cpack.sh <build folder> <folder>
set -euo pipefail
rm -rf "$2"
cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || { cat "$2.log"; exit 1; }
