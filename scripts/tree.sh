# Sourced by the test scripts, after packages.sh and with $root set:
#
#   build_tree TREE [TARGET] -- CMAKE_OPTIONS...
#                      configures the build tree TREE from the sources with
#                      the options, quietly, and builds TARGET (everything
#                      when none is named), as many jobs at once as the
#                      CPUs this process may use
#   run_ctest TREE     runs the tests of a build tree, as many at once, and
#                      then says why each skipped test was skipped, which
#                      CTest's own summary leaves out; answers CTest's status
build_tree() {
  local tree=$1 target=()
  shift
  if [ "$1" != -- ]; then
    target=(--target "$1")
    shift
  fi
  shift  # the --
  cmake -S "$root" -B "$tree" "$@" >/dev/null
  cmake --build "$tree" "${target[@]}" --parallel "$(nproc)"
}

run_ctest() {
  local tree=$1 status=0
  # From inside the tree: with --test-dir, CTest first says that it changes
  # into it.
  (cd "$tree" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)") || status=$?
  # A test's output in the log lies between its "Test:" line and CTest's
  # verdict. GoogleTest writes a skip's reason on the line after "Skipped";
  # the unit tests' main writes it on its "[  SKIPPED ]" line.
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name)
                               reason = ""; next_is_reason = 0; next }
    next_is_reason { reason = $0; next_is_reason = 0; next }
    reason == "" && /: Skipped$/ { next_is_reason = 1; next }
    reason == "" && /^\[  SKIPPED \] / { reason = $0; sub(/^\[  SKIPPED \] /, "", reason) }
    /^Skip regular expression found in output/ {
      if (!skipped++) print "\nWhy they were skipped:"
      print "\t" name ": " (reason == "" ? "no reason given" : reason)
    }' "$tree/Testing/Temporary/LastTest.log"
  return "$status"
}
