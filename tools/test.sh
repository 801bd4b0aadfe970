#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test; the libraries and
# executables are also compiled with clang, so both compilers stay green, and
# the web build is made for the browser test (label web).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset test
cmake --build --preset test
cmake --preset clang
cmake --build --preset clang
./tools/web/build.sh
npm ci --prefix tests/web --no-audit --no-fund --silent
ctest --preset test
