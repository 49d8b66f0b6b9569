#!/usr/bin/env bash
# Builds the tool and its tests for processors other than x86-64, each with
# Debian's cross compiler, statically, in build-<target>/, and runs the suite
# there under qemu-user: the unit tests, which hold the scan to the literal
# rule on fixed and random pages on every path the tree builds, and the
# end-to-end runs of the tool. Each target must also choose its widest path.
#
#   s390x    big-endian, the portable path alone: a word's bytes stand in
#            the other order there, so this is where a byte's place taken
#            from a word's bits goes wrong
#   aarch64  the NEON path beside the portable one
#
#   bash scripts/check-cross.sh [TARGET ...]    (every target when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
need_packages cross

declare -A widest=([s390x]=portable [aarch64]=neon)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(s390x aarch64)
for target in "${targets[@]}"; do
  if [ -z "${widest[$target]:-}" ]; then
    echo "check-cross: no such target: $target (known: ${!widest[*]})" >&2
    exit 2
  fi
  tree="$root/build-$target"
  build_tree "$tree" -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$target-linux-gnu.cmake" \
    -DBERICHTE_GTEST_SOURCE=/usr/src/googletest -DBERICHTE_WINDOWS_TESTS=OFF
  chosen=$("qemu-$target" "$tree/tests/berichte_path_probe")
  if [ "$chosen" != "${widest[$target]}" ]; then
    echo "check-cross: $target chooses the $chosen path, not ${widest[$target]}" >&2
    exit 1
  fi
  echo "check-cross: $target chooses the $chosen path"
  run_ctest "$tree"
done
