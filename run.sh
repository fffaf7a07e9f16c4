#!/usr/bin/env bash
# Builds Pagewright and starts one of its programs: folimo (the default), folimo-solo or folimo-mac.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-folimo}
bash scripts/install-deps.sh qt6-wayland
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/bin/$program"
