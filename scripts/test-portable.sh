#!/usr/bin/env bash
# Builds the tool with the portable eight-bytes-at-a-time path alone, as on
# a processor that no other path serves, and runs the test suite in that tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
BERICHTE_WINDOWS_TESTS=OFF need_packages test

build_tree "$root/build-portable" -- -DBERICHTE_PORTABLE_ONLY=ON -DBERICHTE_WINDOWS_TESTS=OFF
run_ctest "$root/build-portable"
