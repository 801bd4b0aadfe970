#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
# Extra arguments go to the game executable.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/app/escape_game "$@"
