#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source prepare.sh

install_missing
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

configure build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
configure build/sanitized -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZEMPA_SANITIZE=ON \
    -DZEMPA_DESCARGAS="$(sed -n 's/^ZEMPA_DESCARGAS:PATH=//p' build/CMakeCache.txt)"
cmake --build build/sanitized --target pruebas_sin_pantalla

ctest --test-dir build/sanitized --output-on-failure --no-tests=error -j "$(nproc)" -L headless
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
