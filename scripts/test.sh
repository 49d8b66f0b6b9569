#!/usr/bin/env bash
# Builds everything and runs the whole test suite, after installing what it
# needs where that is missing. BERICHTE_WINDOWS_TESTS=OFF leaves out the
# Windows cases under Wine, and the packages they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
need_packages test

build_tree "$root/build" -- -DBERICHTE_TESTS=ON \
  -DBERICHTE_WINDOWS_TESTS="${BERICHTE_WINDOWS_TESTS:-ON}"
run_ctest "$root/build"
