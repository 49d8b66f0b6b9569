#!/usr/bin/env bash
# Builds the tool and runs it on the sample archive in examples/site, in a
# fresh temporary folder, then shows the report it wrote (converted for a
# UTF-8 terminal) and says why five of its records look as they do. Installs
# the compiler and CMake first where they are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
need_packages sample

# A tree of its own, without the tests, which this run does not need.
tree="$root/build-sample"
cmake -S "$root" -B "$tree" -DBERICHTE_TESTS=OFF >/dev/null
cmake --build "$tree" --target berichte --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tool opens its pages by their Windows path. On Linux that path holds
# no '/', so it is the name of a file in the working directory.
for page in "$root"/examples/site/akt*.htm; do
  cp "$page" "$work/E:\\Downloads\\Pelmora\\htdocs\\$(basename "$page")"
done

status=0
(cd "$work" && "$tree/berichte") || status=$?
echo "berichte exited with status $status; berichte.txt holds:"
# The report has the pages' own character set, ISO-8859-1 in the sample.
# A UTF-8 terminal is shown it converted; the file stays as it was written.
# Where the locale is not installed (a fresh root with LANG=en_US.UTF-8),
# `locale charmap` answers ASCII, but the terminal most likely is what the
# locale's name says: the first set of LC_ALL, LC_CTYPE and LANG decides,
# as it does for the C library.
charmap=$(locale charmap 2>/dev/null || true)
locale_name=${LC_ALL:-${LC_CTYPE:-${LANG:-}}}
utf8_terminal=false
if [ "$charmap" = UTF-8 ]; then
  utf8_terminal=true
elif [ "$charmap" = ANSI_X3.4-1968 ] || [ -z "$charmap" ]; then
  case "$locale_name" in
    *.[Uu][Tt][Ff]-8 | *.[Uu][Tt][Ff]8 | *.[Uu][Tt][Ff]-8@* | *.[Uu][Tt][Ff]8@*) utf8_terminal=true ;;
  esac
fi
if [ "$utf8_terminal" = true ] && command -v iconv >/dev/null; then
  echo "(its bytes are ISO-8859-1, as in the sample pages; shown here converted to UTF-8)"
  show=(iconv -f ISO-8859-1 -t UTF-8)
else
  echo "(its bytes are ISO-8859-1, as in the sample pages, and shown as they are)"
  show=(cat)
fi
echo
sed 's/\r$//' "$work/berichte.txt" | "${show[@]}"
echo "(end of berichte.txt)"
echo
echo "Five things in it are the rules at work:"
echo "- 03.07.2003 (Stadtlauf) shows bilder/2003/sommerfest.jpg, the picture of the row" \
  "before it: its own row has none, and an entry's picture is the nearest \"<img\" before" \
  "its date, in whichever row that stands."
echo "- \"am 29.11.2003 in der Halle\": the date line is the whole text of the cell around" \
  "the date, from the last \">\" before it to the first \"<\" after it."
echo "- \"L&auml;ufer\": the entity stays as the page writes it, since nothing is decoded;" \
  "the report has the pages' bytes."
echo "- \"mitEhrungen\": in the page a line break and a tab stand between \"mit\" and" \
  "\"Ehrungen\"; the rule deletes line breaks and tabs, it does not make them spaces."
echo "- 14.02.2006, then three empty lines: the 2006 page writes its tags in capitals" \
  "(<A HREF>, <IMG SRC>) and the searches are case-sensitive, so only the date is found."
exit "$status"
