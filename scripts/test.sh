#!/usr/bin/env bash
# Builds everything and runs the whole test suite, after installing what it
# needs where that is missing. BERICHTE_WINDOWS_TESTS=OFF leaves out the
# Windows cases under Wine, and the packages they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
need_packages test

cmake -S "$root" -B "$root/build" -DBERICHTE_TESTS=ON \
  -DBERICHTE_WINDOWS_TESTS="${BERICHTE_WINDOWS_TESTS:-ON}"
cmake --build "$root/build" --parallel "$(nproc)"
source "$root/scripts/run-ctest.sh"
run_ctest "$root/build"
