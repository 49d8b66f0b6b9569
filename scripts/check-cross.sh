#!/usr/bin/env bash
# Builds the tool and its tests for processors other than x86-64, each with
# Debian's cross compiler, statically, in build-<target>/, and runs the suite
# there under qemu-user: the unit tests, which hold the scan to the literal
# rule on fixed and random pages on every path the tree builds, and the
# end-to-end runs of the tool. Each target must also choose its widest path,
# and on each processor of its table in scripts/processors.sh (where it has
# one) take the path the table says and write the same report on the sample
# site as on the emulator's own processor. Each runs under the emulator its
# toolchain file names, with its options; the tree hands them on in
# tests/emulator.txt. And the tool keeps to the rule of linkage, as
# scripts/linkage.sh checks it in the disassembly by the target's objdump:
# no instruction beyond the target's baseline outside the own functions of
# a path that claims it.
#
#   s390x    big-endian, the portable path alone: a word's bytes stand in
#            the other order there, so this is where a byte's place taken
#            from a word's bits goes wrong; no vector path, so no vector
#            instruction anywhere but in the C library's own variants
#   aarch64  the NEON path beside the portable one, of the baseline too: no
#            SVE or LSE instruction but in the C library's and the
#            runtime's own
#
#   bash scripts/check-cross.sh [TARGET ...]    (every target when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
source "$root/scripts/processors.sh"
source "$root/scripts/linkage.sh"
need_packages cross

failures=0
say() { echo "check-cross: $*"; }
fail() {
  echo "check-cross: FAIL: $*" >&2
  failures=$((failures + 1))
}

declare -A widest=([s390x]=portable [aarch64]=neon)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(printf '%s\n' "${!widest[@]}" | sort)
for target in "${targets[@]}"; do
  if [ -z "${widest[$target]:-}" ]; then
    echo "check-cross: no such target: $target (known: ${!widest[*]})" >&2
    exit 2
  fi
  tree="$root/build-$target"
  build_tree "$tree" -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$target-linux-gnu.cmake" \
    -DBERICHTE_GTEST_SOURCE=/usr/src/googletest -DBERICHTE_WINDOWS_TESTS=OFF
  mapfile -t emulator <"$tree/tests/emulator.txt"
  chosen=$("${emulator[@]}" "$tree/tests/berichte_path_probe")
  if [ "$chosen" != "${widest[$target]}" ]; then
    echo "check-cross: $target chooses the $chosen path, not ${widest[$target]}" >&2
    exit 1
  fi
  say "$target chooses the $chosen path under ${emulator[*]}"
  site=$(mktemp -d)
  # The tool opens its pages by their Windows path, which holds no '/'.
  for page in "$root"/examples/site/akt*.htm; do
    cp "$page" "$site/E:\\Downloads\\Pelmora\\htdocs\\$(basename "$page")"
  done
  (cd "$site" && "${emulator[@]}" "$tree/berichte")
  mv "$site/berichte.txt" "$site.txt"
  [ -s "$site.txt" ] || fail "$target: the tool wrote no report on the sample site"
  check_processors "$target" "$tree/tests/berichte_path_probe" "$tree/berichte" "$site" \
    "$site.txt" "on the toolchain file's processor" "${emulator[@]}" ||
    say "$target: no vector path, so no table of processors"
  rm -rf "$site" "$site.txt"
  read -ra built <<<"$("${emulator[@]}" "$tree/tests/berichte_path_probe" paths)"
  vector_paths=()
  for path in "${built[@]}"; do [ "$path" = portable ] || vector_paths+=("$path"); done
  check_linkage "$tree/berichte" "$target" "$target-linux-gnu-objdump" "build-$target/berichte" \
    "${vector_paths[@]}"
  [ "$failures" -eq 0 ] || exit 1
  run_ctest "$tree"
done
