#!/usr/bin/env bash
# Checks the choice of path on emulated processors, and that no AVX2
# code stands outside the pieces built for it. Builds in build/, the tree of
# scripts/test.sh, so after it there is little left to build.
#
# 1. Under qemu-user, on each processor of the x86-64 table in
#    scripts/processors.sh: processors that each lack one thing the AVX2
#    path needs and have the rest, older ones without AVX2, and `-cpu max`
#    with all of it. On each, build/tests/berichte_path_probe must find the
#    features the table says and tell its path; the AVX2 search and page
#    scan, called by the probe past the choice, must die of SIGILL where the
#    processor lacks the path (which shows the emulation stops AVX2 code) and
#    give their answers where it has it; and the tool must write the same
#    report, byte for byte, on a generated archive as natively.
# 2. In the disassembly of build/berichte and of the Windows
#    build/windows/berichte.exe, every function that holds a VEX- or
#    EVEX-encoded instruction (which every use of a ymm register is, and every
#    SSE instruction compiled for AVX, which dies without AVX just the same)
#    must be an AVX2 piece: in namespace avx2, a member of PathScan or
#    PathLoops for avx2::Path (what src/convert/paths/avx2.cpp and
#    src/text/bytes/paths/avx2.cpp build), or in an unnamed namespace and
#    over avx2's block types (what those files instantiate for
#    themselves). The shipped exe is stripped, so its functions are named
#    by berichte_symbols.exe, linked from the same objects with its
#    symbols, once the code of the two is found the same.
#
# Library code is allowed only where it dispatches on the processor by
# itself: the C library's variants of memcpy, strlen and the like, named
# __<function>_avx2, __<function>_avx_unaligned_erms, __<function>_evex
# and so on, which are in a binary where glibc is linked statically. The
# Linux tool links glibc and libstdc++ dynamically, and the libstdc++,
# libgcc and MinGW-w64 runtime linked into the exe are built for the x86-64
# base and hold no VEX code: so a std:: function with VEX code can only be an
# inline copy compiled in an AVX2 file, the very leak this looks for, and is
# not allowed.
#
# 3. build/berichte holds no symbol of the rule in convert/rule/ and
#    text/rule/ (namespace rule), which only the tests, the fuzzer and the
#    benchmark link.
#
#   bash scripts/check-paths.sh     (BERICHTE_WINDOWS_TESTS=OFF leaves out the exe)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/processors.sh"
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

native=$("$probe" path)
if grep -qw avx2 /proc/cpuinfo; then
  [ "$native" = avx2 ] && [ "$("$probe" search)" = 100 ] && [ "$("$probe" scan)" = 12.05.2003 ] ||
    fail "natively this processor has AVX2, yet the probe tells $native, or its AVX2 code does not answer"
  say "native: path avx2; the probe's AVX2 search and scan give their answers"
else
  [ "$native" = sse2 ] || fail "natively this processor lacks AVX2, yet the probe tells $native"
  say "native: no AVX2 here, path sse2"
fi

check_processors x86_64 "$probe" "$tool" "$site" "$work/native.txt" natively \
  "${processors_emulator_x86_64[@]}"

# --- 2. No AVX2 code outside the AVX2 pieces --------------------------------

# Reads `objdump -d -C` and prints a line for every function that holds VEX
# or EVEX code and is no AVX2 piece and no allowed library code, then one
# line "pieces N FUNCTIONS NAMES" for the AVX2 pieces it found.
vex_outside_pieces() {
  awk -F'\t' '
    function report_function() {
      if (name == "" && vex == 0) return
      if (vex == 0) { ++functions; return }
      ++functions
      if (is_piece(name)) { pieces = pieces "\n    " name; ++piece_count; return }
      if (is_library(name)) return
      # The tables of constructors and destructors in the exe, addresses that the
      # MinGW-w64 linker puts among the code: their bytes are no instructions.
      if (name ~ /^\.(ctors|dtors)(\.[0-9]+)?$/ || name ~ /^__(CTOR|DTOR)_LIST__$/) return
      printf "%s (%d VEX instructions, such as %s)\n", name == "" ? "code outside any symbol" : name, vex, example
    }
    # The qualified name of a demangled function: before its parameters,
    # after its return type, "{anon}" for an unnamed namespace.
    function qualified(full,    s, i, c, depth, open, start) {
      s = full
      gsub(/\(anonymous namespace\)/, "{anon}", s)
      sub(/( \[clone [^]]*\])+$/, "", s)
      depth = 0; open = 0
      for (i = 1; i <= length(s); ++i) {
        c = substr(s, i, 1)
        if (c == "(" && depth == 0) open = i
        if (c == "<" || c == "(") ++depth
        if (c == ">" || c == ")") --depth
      }
      if (open == 0) open = length(s) + 1
      depth = 0; start = 1
      for (i = open - 1; i >= 1; --i) {
        c = substr(s, i, 1)
        if (c == ">" || c == ")") ++depth
        if (c == "<" || c == "(") --depth
        if (c == " " && depth == 0) { start = i + 1; break }
      }
      return substr(s, start, open - start)
    }
    function is_piece(full,    q) {
      q = qualified(full)
      return q ~ /^avx2::/ || q ~ /<avx2::Path>::/ ||
             (q ~ /^\{anon\}::/ && q ~ /avx2::\{anon\}::(Block|NarrowBlock)([^A-Za-z0-9_]|$)/)
    }
    # Variants of the C library, which it chooses by cpuid itself.
    function is_library(full,    q) {
      q = qualified(full)
      return q ~ /^__[a-z0-9_]+_(avx|avx2|avx512|evex)(_[a-z0-9_]*)?$/
    }
    /^[0-9a-f]+ <.*>:$/ {
      report_function()
      name = substr($0, index($0, "<") + 1); sub(/>:$/, "", name)
      vex = 0
      next
    }
    # An instruction: address, bytes, mnemonic and operands. Lines that carry
    # on the bytes of a long one have no third field. (The XOP prefix of AMD, the one
    # other such encoding, is no part of AVX2.)
    NF >= 3 && $1 ~ /^ *[0-9a-f]+:$/ {
      split($2, bytes, " "); b = 1
      # The prefixes that may stand before a VEX prefix: address size, segment.
      while (bytes[b] ~ /^(67|2e|36|3e|26|64|65)$/) ++b
      # In 64-bit code c4 and c5 open only a VEX prefix, 62 only an EVEX one.
      if (bytes[b] ~ /^(c4|c5|62)$/ || $3 ~ /%[yz]mm/) {
        if (vex++ == 0) { example = $3; gsub(/  +/, " ", example) }
      }
    }
    END {
      report_function()
      printf "pieces %d %d%s\n", piece_count, functions, pieces
    }'
}

# Checks the disassembly of $1 by `$2 -d -C`, calling it $3 in what it says.
check_binary() {
  local file=$1 objdump=$2 label=$3 listing outside summary
  listing=$("$objdump" -d -C "$file" | vex_outside_pieces)
  summary=$(sed -n '/^pieces /,$p' <<<"$listing")
  outside=$(sed '/^pieces /,$d' <<<"$listing")
  read -r _ count functions <<<"$(head -1 <<<"$summary")"
  if [ -n "$outside" ]; then
    while IFS= read -r line; do
      fail "$label: VEX code outside the AVX2 pieces: $line"
    done <<<"$outside"
  fi
  # The pieces must be there, or this check has looked at nothing.
  if ! grep -qF '    PathLoops<avx2::Path>::first_of_within(' <<<"$summary" ||
    ! grep -qF '    PathScan<avx2::Path>::next_entry(' <<<"$summary"; then
    fail "$label: no AVX2 code found in the AVX2 path's first_of_within and next_entry; are there symbols?"
  fi
  say "$label: of $functions functions, these $count AVX2 pieces hold VEX code:"
  tail -n +2 <<<"$summary"
}

check_binary "$tool" objdump "build/berichte"

if [ "$windows" = OFF ]; then
  say "build/windows/berichte.exe: left out (BERICHTE_WINDOWS_TESTS=OFF)"
else
  exe="$build/windows/berichte.exe"
  twin="$build/windows/berichte_symbols.exe"
  cmake --build "$build/windows" --target berichte_symbols >/dev/null
  x86_64-w64-mingw32-objcopy -O binary -j .text "$exe" "$work/exe.text"
  x86_64-w64-mingw32-objcopy -O binary -j .text "$twin" "$work/twin.text"
  if cmp -s "$work/exe.text" "$work/twin.text"; then
    check_binary "$twin" x86_64-w64-mingw32-objdump \
      "build/windows/berichte.exe (named by berichte_symbols.exe)"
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
