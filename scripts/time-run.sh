#!/usr/bin/env bash
# Times the whole tool on a generated archive of eleven yearly pages, side by
# side with cat copying the same pages into one file and with the I/O floor
# (reading the pages, and writing a file as large as the report), and prints
# both ratios; then the same for pages whose tags are in capitals, and the
# peak memory.
#
#   bash scripts/time-run.sh [ENTRIES_PER_PAGE]     (default 20000, about 5 MB a page)
#
# Installs what it lacks first, hyperfine and GNU time among it (the lists
# are in scripts/packages.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
entries=${1:-20000}
source "$root/scripts/packages.sh"
need_packages time

cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target berichte make_archive --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mean() {  # mean seconds of the command named $2 in hyperfine's CSV $1
  awk -F, -v name="$2" '$1 == name { print $2 }' "$1"
}

for style in lower capitals; do
  dir="$work/$style"
  mkdir "$dir"
  if [ "$style" = capitals ]; then
    "$root/build/bench/make_archive" "$dir" "$entries" capitals
  else
    "$root/build/bench/make_archive" "$dir" "$entries"
  fi
  echo "== $style-case tags: 11 pages of $entries entries, $(cat "$dir"/E*.htm | wc -c) bytes"
  (cd "$dir" && "$root/build/berichte")
  report_bytes=$(wc -c < "$dir/berichte.txt")
  (cd "$dir" &&
    hyperfine --warmup 2 --runs 10 --export-csv "$work/$style.csv" \
      -n berichte "$root/build/berichte" \
      -n cat "cat E*.htm > copy.txt" \
      -n floor "cat E*.htm > /dev/null && dd if=/dev/zero of=floor.txt bs=1M count=$report_bytes iflag=count_bytes status=none")
  run=$(mean "$work/$style.csv" berichte)
  copy=$(mean "$work/$style.csv" cat)
  floor=$(mean "$work/$style.csv" floor)
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
  echo "$style: berichte ${run}s, cat ${copy}s, floor ${floor}s;" \
    "run / copy $(ratio "$run" "$copy"), run / floor $(ratio "$run" "$floor")"
  echo "$style: peak memory $( (cd "$dir" && /usr/bin/time -v "$root/build/berichte") 2>&1 |
    awk -F: '/Maximum resident/ { gsub(/ /, "", $2); print $2 }') KiB," \
    "largest page $(($(ls -l "$dir"/E*.htm | awk '{ print $5 }' | sort -n | tail -1) / 1024)) KiB"
  echo "$style: report $(wc -c < "$dir/berichte.txt") bytes"
done
