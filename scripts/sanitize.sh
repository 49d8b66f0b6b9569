#!/usr/bin/env bash
# Builds a second tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/asan-tree.sh"
build_tree "$tree" -- "${asan_options[@]}"
run_ctest "$tree"
