#!/usr/bin/env bash
# Measures the real programs from outside at 1920 x 1080. Name groups to run only those, e.g. "zempa1 juegos";
# "--rondas N" runs them N times, each beside a bare window measured in the same round.
set -euo pipefail
cd "$(dirname "$0")/.."
source prepare.sh

install_missing
configure build
cmake --build build --target medidor
exec build/bench/medidor "$@"
