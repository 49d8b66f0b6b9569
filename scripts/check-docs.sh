#!/usr/bin/env bash
# Runs the command blocks that README.md and HACKING.md give a newcomer to
# paste, in this clone, and holds them to what the documents say they print.
# The cases are the documents' own:
#
#   <!-- check section -->   the ```sh blocks from here to the next "## "
#                            heading run, in order, in one shell that starts
#                            in the clone's top folder (a block's cd and its
#                            variables carry on to the next, as in a
#                            terminal), with HOME a fresh folder
#   <!-- check before: CMD -->   CMD runs, unseen, before the next block:
#                            what the prose asks the reader to have
#   <!-- check twice -->     the next block runs twice, as pasted twice
#   ```text after a block    the lines it must print, in this order, among
#                            its others; "…" stands for any text
#
# A block fails when a command of it fails (as under set -e: one before a
# && only ends its list, as in a terminal), when a line of its ```text is
# missing, or when it leaves the clone's files other than git had them.
#
#   bash scripts/check-docs.sh [FILE ...]    (README.md and HACKING.md when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(README.md HACKING.md)
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "check-docs: FAIL: $*" >&2
  failures=$((failures + 1))
}

# Splits a document's checked sections into $work/<n>.sh (the block),
# <n>.want (its lines), <n>.before, <n>.times and <n>.where (file:line).
extract() {
  local file=$1 n=0 checked=no in=none line number=0 before="" times=1
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    if [ "$in" != none ]; then
      if [ "$line" = '```' ]; then
        in=none
      elif [ "$in" = sh ]; then
        printf '%s\n' "$line" >>"$work/$n.sh"
      elif [ "$in" = text ]; then
        printf '%s\n' "$line" >>"$work/$n.want"
      fi
      continue
    fi
    case "$line" in
      '## '*) checked=no ;;
      '<!-- check section -->') checked=yes ;;
      '<!-- check before: '*' -->')
        before=${line#'<!-- check before: '}
        before=${before%' -->'}
        ;;
      '<!-- check twice -->') times=2 ;;
      '```sh')
        [ "$checked" = yes ] || continue
        n=$((n + 1))
        in=sh
        : >"$work/$n.sh"
        : >"$work/$n.want"
        printf '%s\n' "$before" >"$work/$n.before"
        echo "$times" >"$work/$n.times"
        echo "$file:$number" >"$work/$n.where"
        before=""
        times=1
        ;;
      '```text')
        # A block's lines, where a block stands before them.
        if [ "$checked" = yes ] && [ "$n" -gt 0 ]; then in=text; else in=other; fi
        ;;
      '```'*) in=other ;;
    esac
  done <"$file"
  echo "$n"
}

# Whether the lines of $1 hold those of $2 in order, "…" for any text.
# Prints the first line it misses.
holds_lines() {
  local -a got
  local want pattern i=0
  mapfile -t got < <(sed 's/\r$//' "$1")
  while IFS= read -r want; do
    # A glob of the line: its own glob characters escaped, "…" as "*".
    pattern=$(printf '%s' "$want" | sed 's/[][\\*?]/\\&/g; s/…/*/g')
    while [ $i -lt ${#got[@]} ] && [[ ${got[$i]} != $pattern ]]; do i=$((i + 1)); done
    if [ $i -ge ${#got[@]} ]; then
      printf '%s\n' "$want"
      return 1
    fi
    i=$((i + 1))
  done <"$2"
}

for file in "${files[@]}"; do
  rm -f "$work"/[0-9]*
  blocks=$(extract "$file")
  if [ "$blocks" -eq 0 ]; then
    fail "$file: no checked block"
    continue
  fi
  home=$(mktemp -d)
  git status --porcelain >"$work/status"
  # One shell for the document, as a reader's terminal; each block under
  # errexit, so that a command that fails stops it there.
  driver="$work/driver.sh"
  {
    echo "export HOME='$home'"
    echo "cd '$root'"
    echo "exec 3>&1 4>&2"
    for n in $(seq 1 "$blocks"); do
      echo "exec >'$work/$n.out' 2>&1"
      [ -z "$(cat "$work/$n.before")" ] || echo "( cd '$root' && $(cat "$work/$n.before") )"
      for run in $(seq 1 "$(cat "$work/$n.times")"); do
        cat "$work/$n.want" >>"$work/$n.want-all"
        echo "set -e -o pipefail"
        echo "source '$work/$n.sh'"
        echo "set +e +o pipefail"
        echo "if [ \"\$(cd '$root' && git status --porcelain)\" != \"\$(cat '$work/status')\" ]; then"
        echo "  echo 'check-docs: the clone changed:'; (cd '$root' && git status --porcelain); exit 1"
        echo "fi"
      done
      echo "exec >&3 2>&4"
      echo "echo ok >'$work/$n.ok'"
    done
  } >"$driver"
  status=0
  (bash "$driver" </dev/null) || status=$?
  for n in $(seq 1 "$blocks"); do
    where=$(cat "$work/$n.where")
    [ -e "$work/$n.out" ] || break
    if [ ! -e "$work/$n.ok" ]; then
      fail "$where: the block stopped (status $status); its last lines:"
      tail -n 15 "$work/$n.out" | sed 's/^/    /' >&2
      break
    fi
    if ! missing=$(holds_lines "$work/$n.out" "$work/$n.want-all"); then
      fail "$where: the block did not print: $missing"
      continue
    fi
    echo "check-docs: $where runs and prints what $file says"
  done
  rm -rf "$home"
done

[ "$failures" -eq 0 ] || exit 1
echo "check-docs: every checked block of ${files[*]} ran as written"
