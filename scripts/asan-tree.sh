# Sourced by the sanitizer and fuzzing scripts: installs what they lack and
# names their shared build tree, built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and its options for build_tree (tree.sh).
# The preconditions are checked with assert here too. The Windows cases are
# left out: under Wine they test no sanitized code.
source "$root/scripts/packages.sh"
source "$root/scripts/tree.sh"
need_packages sanitize
tree="$root/build-asan"
asan_options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DBERICHTE_SANITIZE=ON -DBERICHTE_ASSERTIONS=ON -DBERICHTE_FUZZ=ON
  -DBERICHTE_WINDOWS_TESTS=OFF)
