#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$root" -B "$root/build"
cmake --build "$root/build" --parallel
ctest --test-dir "$root/build" --output-on-failure --no-tests=error
