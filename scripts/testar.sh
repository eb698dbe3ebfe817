#!/usr/bin/env bash
# Sets up (packages, build under AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/preparar.sh" "$raiz/build-asan" Asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$raiz/build-asan"
ctest --output-on-failure -j2 --timeout 600
