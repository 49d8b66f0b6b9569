#!/usr/bin/env bash
# Builds a second tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/asan-tree.sh"
cmake --build "$tree" --parallel "$(nproc)"
source "$root/scripts/run-ctest.sh"
run_ctest "$tree"
