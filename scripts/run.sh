#!/usr/bin/env bash
# Installs what is missing, builds, and starts the reader in a window (in the
# terminal when there is no display). Arguments go to the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
exec build/demo/taviron4 "$@"
