#!/usr/bin/env bash
# Fuzzes the page scan for the given number of seconds (default 60), starting
# from the seeds in tests/fuzz/corpus. Fails on any finding and prints the
# input that caused it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
source "$root/scripts/asan-tree.sh"
build_tree "$tree" page_scan_fuzzer -- "${asan_options[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"

status=0
"$tree/tests/fuzz/page_scan_fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
  -dict="$root/tests/fuzz/page.dict" -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$root/tests/fuzz/corpus" \
  >"$work/log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units)' "$work/log" || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  tail -n 60 "$work/log"
  for finding in "$work/findings"/*; do
    [ -e "$finding" ] || continue
    echo "input that caused $(basename "$finding") (first byte picks the year 2003 + byte % 11):"
    od -A d -t x1z -v "$finding"
  done
  exit 1
fi
echo "fuzzing found nothing in $seconds seconds"
