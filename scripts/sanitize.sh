#!/usr/bin/env bash
# Builds a second tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree="$root/build-asan"

cmake -S "$root" -B "$tree" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBERICHTE_SANITIZE=ON -DBERICHTE_FUZZ=ON >/dev/null
cmake --build "$tree" --parallel
ctest --test-dir "$tree" --output-on-failure --no-tests=error
