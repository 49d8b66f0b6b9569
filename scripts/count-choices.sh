#!/usr/bin/env bash
# Counts one path's instructions per entry with each of the scan's choices
# (src/text/bytes/block.h) as its block sets it, and with each flipped: one
# tree as set and one per flip, each built with
# -DBERICHTE_FLIP_CHOICE=<path>::<choice>, in build-choices/<path>/ (kept,
# so that a later run only rebuilds what changed). Each tree runs the whole
# tool on make_archive's archives of 11 pages, short titles and its titles
# with tags, each with lower-case tags and in capitals; a run without pages
# is taken off, and the rest divided by the entries. Prints a table in the
# form of MEASUREMENTS.md's, with each flip's change against the tree as set.
#
#   bash scripts/count-choices.sh PATH [ENTRIES_PER_PAGE]     (default 200)
#
#   PATH      its tree                                run and counted by
#   avx2      this machine's                          callgrind, here (the
#                                                     processor needs AVX2)
#   sse2      this machine's                          qemu-x86_64 -cpu Nehalem,
#                                                     which lacks AVX2
#   portable  -DBERICHTE_PORTABLE_ONLY=ON             qemu-x86_64
#   neon      cmake/aarch64-linux-gnu.cmake           its emulator
#
# Under qemu the count is the guest's instructions from its log (-d
# in_asm,exec,nochain): each translated block's instructions, which the log
# lists once, times its runs, which it notes each time. Both counts are the
# same on every run of a tree.
#
# A flip whose other form the block does not give (find_either_pair or
# any_below_space) does not compile: the table says so. A flip must leave
# every report as it is: the script fails where one changes. How long a
# run takes is in MEASUREMENTS.md, with the table of every path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

usage() {
  echo "usage: bash scripts/count-choices.sh avx2|sse2|portable|neon [ENTRIES_PER_PAGE]" >&2
  exit 2
}
if [ $# -lt 1 ] || [ $# -gt 2 ]; then usage; fi
path=$1
entries=${2:-200}
[[ "$entries" =~ ^[1-9][0-9]*$ ]] || usage

choices=(kBreaksFromWhite kTagPlacesAtMarksOnly kRunsAsTwoBlocks kSweepBothPairs kFarFourAtOnce)
options=(-DBERICHTE_WINDOWS_TESTS=OFF)
case "$path" in
  avx2) count=callgrind runner=() ;;
  sse2) count=log runner=(qemu-x86_64 -cpu Nehalem) ;;
  portable) count=log runner=(qemu-x86_64) options+=(-DBERICHTE_PORTABLE_ONLY=ON) ;;
  neon)
    count=log runner=()  # the toolchain file's emulator, read from the tree
    options+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
      -DBERICHTE_GTEST_SOURCE=/usr/src/googletest)
    ;;
  *) usage ;;
esac
need_packages choices

trees="$root/build-choices"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say() { echo "count-choices: $*" >&2; }

# build TREE [FLIP]: configures and builds the tool and the probe; answers
# 1 where the build fails, its output in TREE.log.
build() {
  local tree=$1 flags=""
  [ -z "${2:-}" ] || flags="-DBERICHTE_FLIP_CHOICE=$2"
  # In the C locale, so that the compiler's quotes are plain ones.
  LC_ALL=C cmake -S "$root" -B "$tree" "${options[@]}" -DCMAKE_CXX_FLAGS="$flags" \
    >"$tree.log" 2>&1 &&
    LC_ALL=C cmake --build "$tree" --target berichte berichte_path_probe --parallel 4 \
      >>"$tree.log" 2>&1
}

# The archives, written by a tree for this machine.
archives=(short short-capitals lower capitals)
mkdir -p "$trees"
cmake -S "$root" -B "$trees/archives" -DBERICHTE_WINDOWS_TESTS=OFF >"$trees/archives.log" 2>&1
cmake --build "$trees/archives" --target make_archive --parallel 4 >>"$trees/archives.log" 2>&1 ||
  { cat "$trees/archives.log" >&2; exit 1; }
for archive in "${archives[@]}"; do
  words=()
  case "$archive" in
    short) words=(short) ;;
    short-capitals) words=(short capitals) ;;
    capitals) words=(capitals) ;;
  esac
  mkdir -p "$work/$archive"
  "$trees/archives/bench/make_archive" "$work/$archive" "$entries" "${words[@]}"
done
mkdir -p "$work/none"

# The instructions of one run of TOOL in the folder DIR.
instructions() {
  local tool=$1 dir=$2
  if [ "$count" = callgrind ]; then
    (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
      "$tool" >/dev/null 2>&1)
    awk '/^totals:/ { print $2 }' "$work/callgrind.out"
  else
    # The log goes down a pipe on descriptor 3, the tool's own output away.
    { (cd "$dir" && "${runner[@]}" -d in_asm,exec,nochain -D /dev/fd/3 "$tool" \
      3>&1 >/dev/null 2>&1); } | awk '
      /^IN:/ { listing = 1; pending = 0; next }
      listing && /^0x[0-9a-f]+:/ { pending++; next }
      listing && /^$/ { listing = 0; next }
      # The first run of a block follows its listing: its key (the
      # bracket of its address and flags) gets the size listed.
      /^Trace / { if (pending) { size[$4] = pending; pending = 0 }; total += size[$4] }
      END { print total }'
  fi
}

# The instructions per entry of a tree's tool on each archive, "short lower
# / capitals, lower / capitals", into the array named $2; the reports go to
# $work/reports-$3.
per_entry() {
  local tool=$1/berichte name=$3 archive base total
  local -n into=$2
  base=$(instructions "$tool" "$work/none")
  mkdir -p "$work/reports-$name"
  into=()
  for archive in "${archives[@]}"; do
    total=$(instructions "$tool" "$work/$archive")
    into+=("$(awk -v t="$total" -v b="$base" -v n="$((11 * entries))" \
      'BEGIN { printf "%.2f", (t - b) / n }')")
    mv "$work/$archive/berichte.txt" "$work/reports-$name/$archive.txt"
  done
}

# "a / b, c / d" of four figures, each rounded, with its change against
# the four of the tree as set when they are given.
figures() {
  local -n these=$1
  local text="" i sep
  for i in 0 1 2 3; do
    case $i in 0) sep="" ;; 1 | 3) sep=" / " ;; 2) sep=", " ;; esac
    text+="$sep$(printf '%.0f' "${these[$i]}" | sed ':a; s/\B[0-9]\{3\}\>/,&/; ta')"
    if [ $# -gt 1 ]; then
      local -n those=$2
      text+=$(awk -v a="${these[$i]}" -v b="${those[$i]}" \
        'BEGIN { c = 100 * (a - b) / b
                 if (c > -0.05 && c < 0.05) printf " (0.0 %%)"; else printf " (%+.1f %%)", c }')
    fi
  done
  echo "$text"
}

# What each choice is set to, as the path's block says (on one line or
# more).
set_to() {
  cat "$root"/src/text/bytes/*/*_block.h | tr -s ' \n' ' ' |
    { grep -o "scan_choice( *\"$path::$1\", [a-z]*)" || true; } | sed 's/.*, \([a-z]*\))/\1/'
}

for choice in "${choices[@]}"; do
  if [ -z "$(set_to "$choice")" ]; then
    say "no block gives $path::$choice through scan_choice()"
    exit 1
  fi
done

as_set_tree="$trees/$path/as-set"
mkdir -p "$trees/$path"
say "building $path's tree as set"
build "$as_set_tree" || { cat "$as_set_tree.log" >&2; exit 1; }
if [ "$path" = neon ]; then mapfile -t runner <"$as_set_tree/tests/emulator.txt"; fi
taken=$("${runner[@]}" "$as_set_tree/tests/berichte_path_probe")
if [ "$taken" != "$path" ]; then
  say "the tool takes the $taken path ${runner[*]:+under ${runner[*]} }here, not $path"
  exit 1
fi
say "counting it"
declare -a as_set
per_entry "$as_set_tree" as_set as-set
say "as set: ${as_set[*]}"

rows=()
for choice in "${choices[@]}"; do
  setting=$(set_to "$choice")
  if [ "$setting" = true ]; then other=false; else other=true; fi
  tree="$trees/$path/$choice"
  say "building $path with $choice $other"
  if ! build "$tree" "$path::$choice"; then
    lacks=$(grep -o "'\(find_either_pair\|any_below_space\)' is not a member" "$tree.log" |
      head -1 | cut -d "'" -f 2 || true)
    if [ -z "$lacks" ]; then
      cat "$tree.log" >&2
      exit 1
    fi
    rows+=("| \`$choice\` $other | not written: the block gives no \`$lacks\` |")
    continue
  fi
  if cmp -s "$tree/berichte" "$as_set_tree/berichte"; then
    rows+=("| \`$choice\` $other | the same code as set |")
    continue
  fi
  say "counting it"
  declare -a flipped
  per_entry "$tree" flipped "$choice"
  say "$choice $other: ${flipped[*]}"
  if ! diff -r -q "$work/reports-as-set" "$work/reports-$choice" >&2; then
    say "$choice $other changes the report on the $path path"
    exit 1
  fi
  rows+=("| \`$choice\` $other | $(figures flipped as_set) |")
done

echo
echo "The $path path, 11 pages of $entries entries, instructions per entry, short titles /"
echo "make_archive's titles, each lower-case tags / tags in capitals:"
echo
echo "| tree | instructions per entry |"
echo "|---|---|"
settings=""
for choice in "${choices[@]}"; do settings+="${settings:+, }\`$choice\` $(set_to "$choice")"; done
echo "| as set ($settings) | $(figures as_set) |"
printf '%s\n' "${rows[@]}"
