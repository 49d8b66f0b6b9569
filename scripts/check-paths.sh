#!/usr/bin/env bash
# Checks the choice of path on emulated processors, and that no vector code
# beyond the x86-64 baseline stands outside the paths' own functions. Builds
# in build/, the tree of scripts/test.sh, so after it there is little left
# to build.
#
# 1. Natively and under qemu-user, on each processor of the tables of the
#    x86-64 vector paths in scripts/processors.sh: for each thing a path
#    needs, a processor that lacks it alone, older ones, and `-cpu max` with
#    all of it. On each, build/tests/berichte_path_probe must find the
#    features the row says and tell its path, which the paths' needs must
#    give too; the code of the table's path, called by the probe past the
#    choice, must die of SIGILL where the row says (which shows the
#    emulation stops that code) and give its answers where the processor
#    has the path, as must that of each path whose needs it has; and the
#    tool must write the same report, byte for byte, on a generated archive
#    as natively.
# 2. In the disassembly of build/berichte and of the Windows
#    build/windows/berichte.exe, the rule of linkage as scripts/linkage.sh
#    checks it: every function that holds a VEX- or EVEX-encoded instruction
#    is the own function of a path that claims it (for AVX2: in namespace
#    avx2, a member of PathScan or PathLoops for avx2::Path, or in an
#    unnamed namespace over avx2's own types: what src/convert/paths/avx2.cpp
#    and src/text/bytes/paths/avx2.cpp build), or the C library's own
#    variant. The shipped exe is stripped, so its functions are named by
#    berichte_symbols.exe, linked from the same objects with its symbols,
#    once the code of the two is found the same.
# 3. build/berichte holds no symbol of the rule in convert/rule/ and
#    text/rule/ (namespace rule), which only the tests, the fuzzer and the
#    benchmark link.
#
#   bash scripts/check-paths.sh     (BERICHTE_WINDOWS_TESTS=OFF leaves out the exe)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/processors.sh"
source "$root/scripts/linkage.sh"
need_packages paths
windows=${BERICHTE_WINDOWS_TESTS:-ON}
build="$root/build"
started=$SECONDS

failures=0
say() { echo "check-paths: $*"; }
fail() {
  echo "check-paths: FAIL: $*" >&2
  failures=$((failures + 1))
}

targets=(berichte make_archive berichte_path_probe)
[ "$windows" = OFF ] || targets+=(berichte_windows)
cmake -S "$root" -B "$build" -DBERICHTE_TESTS=ON -DBERICHTE_WINDOWS_TESTS="$windows" >/dev/null
cmake --build "$build" --target "${targets[@]}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
probe="$build/tests/berichte_path_probe"
tool="$build/berichte"

# --- 1. The path on each emulated processor --------------------------------

# The report of the tool on the archive, natively and on each processor.
entries=300
site="$work/site"
mkdir "$site"
"$build/bench/make_archive" "$site" "$entries"
if ! (cd "$site" && "$tool"); then
  echo "check-paths: FAIL: the tool failed natively on the generated archive" >&2
  exit 1
fi
mv "$site/berichte.txt" "$work/native.txt"
say "archive of 11 pages of $entries entries ($(cat "$site"/*.htm | wc -c) bytes);" \
  "native report $(wc -c < "$work/native.txt") bytes"

# Natively: the path the needs give, and the code of each path whose needs
# this processor has answers.
read -ra built <<<"$("$probe" paths)"
native_features=" $("$probe" features) "
native=$("$probe" path)
expected=$(path_by_needs "$native_features" "${built[@]}")
[ "$native" = "$expected" ] ||
  fail "natively the probe tells the $native path, yet by the paths' needs it is $expected (features:$native_features)"
for path in "${built[@]}"; do
  [ "$path" != portable ] && needs_held "$path" "$native_features" || continue
  for piece in search scan; do
    [ "$("$probe" "$piece" "$path")" = "${probe_answers[$piece]}" ] ||
      fail "natively the $path path's $piece, called by the probe, does not answer ${probe_answers[$piece]}"
  done
done
say "native: path $native; the probe's search and scan answer on each path this processor runs"

check_processors x86_64 "$probe" "$tool" "$site" "$work/native.txt" natively \
  "${processors_emulator_x86_64[@]}"

# --- 2. Vector code only in the paths' own functions -------------------------

vector_paths=()
for path in "${built[@]}"; do [ "$path" = portable ] || vector_paths+=("$path"); done
check_linkage "$tool" x86_64 objdump "build/berichte" "${vector_paths[@]}"

if [ "$windows" = OFF ]; then
  say "build/windows/berichte.exe: left out (BERICHTE_WINDOWS_TESTS=OFF)"
else
  exe="$build/windows/berichte.exe"
  twin="$build/windows/berichte_symbols.exe"
  cmake --build "$build/windows" --target berichte_symbols >/dev/null
  x86_64-w64-mingw32-objcopy -O binary -j .text "$exe" "$work/exe.text"
  x86_64-w64-mingw32-objcopy -O binary -j .text "$twin" "$work/twin.text"
  if cmp -s "$work/exe.text" "$work/twin.text"; then
    check_linkage "$twin" x86_64 x86_64-w64-mingw32-objdump \
      "build/windows/berichte.exe (named by berichte_symbols.exe)" "${vector_paths[@]}"
  else
    fail "the code of berichte_symbols.exe is not that of berichte.exe, so its names say nothing"
  fi
fi

# --- 3. The tool runs the scan, never the rule it is held to -----------------

rule_symbols=$(nm -C "$tool" | awk '$3 ~ /^rule::/' | wc -l)
if [ "$rule_symbols" -ne 0 ]; then
  fail "build/berichte holds $rule_symbols symbols of the rule (namespace rule), which only the tests may link"
else
  say "build/berichte: no symbol of the rule (namespace rule)"
fi

if [ "$failures" -ne 0 ]; then
  echo "check-paths: $failures check(s) FAILED" >&2
  exit 1
fi
say "all passed in $((SECONDS - started)) s"
