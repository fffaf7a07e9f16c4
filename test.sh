#!/usr/bin/env bash
# Builds Pagewright and runs every test, with no display.
# Usage: ./test.sh [build-folder] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
build=${1:-build}
shift || true
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
