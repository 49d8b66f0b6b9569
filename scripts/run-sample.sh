#!/usr/bin/env bash
# Builds the tool and runs it on the sample archive in examples/site, in a
# fresh temporary folder, then shows the report it wrote.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target berichte --parallel >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tool opens its pages by their Windows path. On Linux that path holds
# no '/', so it is the name of a file in the working directory.
for page in "$root"/examples/site/akt*.htm; do
  cp "$page" "$work/E:\\Downloads\\Pelmora\\htdocs\\$(basename "$page")"
done

status=0
(cd "$work" && "$root/build/berichte") || status=$?
echo "berichte exited with status $status; berichte.txt holds:"
echo
sed 's/\r$//' "$work/berichte.txt"
exit "$status"
