#!/usr/bin/env bash
# Formats every C++ file of the tree with the pinned formatter, clang-format
# 14 (Debian's clang-format-14), after the style in .clang-format; with
# --check, changes nothing and fails on the first file that is not so
# formatted, as CI does.
#
#   bash scripts/format.sh            reformat the tree
#   bash scripts/format.sh --check    only check it
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
need_packages format

cd "$root"
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = --check ]; then
  if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
    echo "berichte: not formatted; bash scripts/format.sh formats the tree" >&2
    exit 1
  fi
  echo "berichte: all ${#files[@]} C++ files formatted"
else
  clang-format-14 -i "${files[@]}"
fi
