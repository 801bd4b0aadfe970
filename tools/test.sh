#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test; the libraries and
# executables are also compiled with clang, so both compilers stay green.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset test
cmake --build --preset test
cmake --preset clang
cmake --build --preset clang
ctest --preset test
