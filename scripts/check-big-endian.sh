#!/usr/bin/env bash
# Builds the tool and its tests for s390x, a big-endian processor, with the
# portable path alone (the one every processor but x86-64 runs), statically,
# in build-s390x/, and runs the suite there under qemu-user: the unit tests,
# which hold the scan to the literal rule on fixed and random pages, and the
# end-to-end runs of the tool. A word's bytes stand in the other order
# there, so this is where a byte's place taken from a word's bits goes wrong.
#
#   bash scripts/check-big-endian.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
need_packages big-endian

build_tree "$root/build-s390x" -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/s390x-linux-gnu.cmake" \
  -DBERICHTE_GTEST_SOURCE=/usr/src/googletest -DBERICHTE_WINDOWS_TESTS=OFF
run_ctest "$root/build-s390x"
