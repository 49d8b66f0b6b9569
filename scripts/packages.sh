# Sourced by the build and test scripts and by CI: what each of them needs
# from Debian's or Ubuntu's packages, and how it is installed when missing.
#
#   need_packages sample     the compiler, make and CMake, for the sample run
#   need_packages test       all the test suite uses (GoogleTest, Google
#                            Benchmark, and MinGW-w64 with Wine for the
#                            Windows cases unless BERICHTE_WINDOWS_TESTS=OFF)
#   need_packages sanitize   GoogleTest, Google Benchmark and clang with its
#                            fuzzing and sanitizer runtimes, for the
#                            sanitized tree and the fuzzer
#   need_packages time       the compiler, make, CMake, GoogleTest and Google
#                            Benchmark (the build with the tests and the
#                            archive generator), hyperfine and GNU time, for
#                            the timing script
#   need_packages paths      the compiler, make, CMake, GoogleTest and Google
#                            Benchmark, qemu-user and binutils, and MinGW-w64
#                            with its binutils unless BERICHTE_WINDOWS_TESTS=OFF,
#                            for scripts/check-paths.sh
#   need_packages cross      the compiler, make, CMake, GoogleTest's sources,
#                            the cross compiler of each target of
#                            scripts/check-cross.sh and qemu-user, for it
#   need_packages choices    the compiler, make, CMake, GoogleTest and Google
#                            Benchmark, valgrind, qemu-user and the aarch64
#                            cross compiler, for scripts/count-choices.sh
#   need_packages windows    CMake, make and MinGW-w64, for the Windows package
#   need_packages format     clang-format 14, the formatter the style is pinned to
#   need_packages ci         those of test, sanitize, paths, cross and format
#
# Missing packages are installed with apt-get, as root or through sudo,
# after one line that names them and what needs them (before sudo may ask
# for a password); a second line follows once they are in. Where neither
# can be done (no sudo, or sudo refuses, a wrong password among it), or
# where apt-get fails (a package the lists lack, no network, a full disk),
# one line names them with the apt-get command that installs them, and the
# script exits 1. That command updates the package lists first: a fresh
# root or container has none, and a bare install there only finds no such
# package. It is one sh -c '...', so that sudo put before it runs both
# steps as root, not the update alone.

# Whether the package that provides it is there, by a file or command it brings.
package_present() {
  case "$1" in
    cmake) command -v cmake >/dev/null ;;
    make) command -v make >/dev/null ;;
    g++) command -v g++ >/dev/null ;;
    libgtest-dev) [ -f /usr/include/gtest/gtest.h ] ;;
    libbenchmark-dev) [ -f /usr/include/benchmark/benchmark.h ] ;;
    g++-mingw-w64-x86-64) command -v x86_64-w64-mingw32-g++ >/dev/null ;;
    wine) command -v wine >/dev/null || [ -x /usr/lib/wine/wine ] ;;
    wine64) [ -x /usr/lib/wine/wine64 ] ;;
    binutils-mingw-w64-x86-64) command -v x86_64-w64-mingw32-objdump >/dev/null ;;
    qemu-user)
      command -v qemu-x86_64 >/dev/null && command -v qemu-s390x >/dev/null &&
        command -v qemu-aarch64 >/dev/null ;;
    g++-s390x-linux-gnu) command -v s390x-linux-gnu-g++ >/dev/null ;;
    g++-aarch64-linux-gnu) command -v aarch64-linux-gnu-g++ >/dev/null ;;
    binutils) command -v objdump >/dev/null ;;
    valgrind) command -v valgrind >/dev/null ;;
    clang) command -v clang++ >/dev/null ;;
    clang-format-14) command -v clang-format-14 >/dev/null ;;
    hyperfine) command -v hyperfine >/dev/null ;;
    time) [ -x /usr/bin/time ] ;;
    libclang-rt-dev)
      compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ;;
    *) LC_ALL=C.UTF-8 dpkg -s "$1" >/dev/null 2>&1 ;;
  esac
}

packages_for() {
  if [ "$1" = windows ]; then
    echo "cmake make g++-mingw-w64-x86-64"
    return
  fi
  if [ "$1" = format ]; then
    echo "clang-format-14"
    return
  fi
  local packages="cmake make g++"
  [ "$1" = sample ] || packages+=" libgtest-dev libbenchmark-dev"
  if [ "$1" = test ] || [ "$1" = ci ]; then
    [ "${BERICHTE_WINDOWS_TESTS:-ON}" = OFF ] || packages+=" g++-mingw-w64-x86-64 wine wine64"
  fi
  if [ "$1" = paths ] || [ "$1" = ci ]; then
    packages+=" qemu-user binutils"
    if [ "${BERICHTE_WINDOWS_TESTS:-ON}" != OFF ]; then
      [ "$1" = ci ] || packages+=" g++-mingw-w64-x86-64"  # ci has it from test
      packages+=" binutils-mingw-w64-x86-64"
    fi
  fi
  if [ "$1" = cross ] || [ "$1" = ci ]; then
    [ "$1" = ci ] || packages+=" qemu-user"  # ci has it from paths
    packages+=" g++-s390x-linux-gnu g++-aarch64-linux-gnu"
  fi
  if [ "$1" = sanitize ] || [ "$1" = ci ]; then packages+=" clang libclang-rt-dev"; fi
  if [ "$1" = time ]; then packages+=" hyperfine time"; fi
  if [ "$1" = choices ]; then packages+=" valgrind qemu-user g++-aarch64-linux-gnu"; fi
  if [ "$1" = ci ]; then packages+=" clang-format-14"; fi
  echo "$packages"
}

# Runs an install step without its output, showing its errors but not
# debconf's notice that it delays configuring, which every install prints
# on a system without apt-utils.
quietly() {
  local errors status=0
  errors=$(mktemp)
  "$@" >/dev/null 2>"$errors" || status=$?
  grep -v '^debconf: delaying package configuration, since apt-utils is not installed' \
    "$errors" >&2 || true
  rm -f "$errors"
  return "$status"
}

# What a set's packages are for, in the line that says what is installed.
purpose_of() {
  case "$1" in
    sample) echo "the sample run" ;;
    test) echo "the tests" ;;
    sanitize) echo "the sanitized tree and the fuzzer" ;;
    time) echo "the timing script" ;;
    choices) echo "the count of the blocks' choices" ;;
    paths) echo "the checks of the paths" ;;
    cross) echo "the cross builds" ;;
    windows) echo "the Windows package" ;;
    format) echo "the formatting check" ;;
    ci) echo "CI's checks" ;;
    *) echo "$1" ;;
  esac
}

need_packages() {
  local missing=() package
  for package in $(packages_for "$1"); do
    package_present "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  # One command for one shell, so that it runs whole as root whether it is
  # pasted as it stands or with sudo before it.
  local install="sh -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'"
  if ! command -v apt-get >/dev/null; then
    echo "berichte: install these packages first: ${missing[*]}" >&2
    exit 1
  fi
  # Root installs; anyone else through sudo where sudo lets them without a
  # password, or where it may ask for one: on a terminal, for a member of
  # the groups that sudo admits. Where sudo asks, it asks here, once, after
  # a line has said what for, so that a wrong password (sudo then prints
  # only its own line) gets the command to run as root as well.
  local as_root=() what
  what="berichte: installing ${missing[*]} for $(purpose_of "$1"), with apt-get"
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      as_root=(none)
    elif sudo -n true 2>/dev/null; then
      as_root=(sudo)
      what+=" through sudo"
    elif [ -t 0 ] && id -nG | tr ' ' '\n' | grep -qxE 'sudo|admin|wheel'; then
      echo "$what through sudo, which asks for your password" >&2
      what=""
      if sudo -v; then as_root=(sudo); else as_root=(none); fi
    else
      as_root=(none)
    fi
  fi
  if [ "${as_root[0]:-}" = none ]; then
    echo "berichte: install these packages first, as root or with sudo before it: $install" >&2
    exit 1
  fi
  [ -z "$what" ] || echo "$what" >&2
  # Under C.UTF-8, which every system has, so that a locale the user's
  # settings name but the system lacks adds no perl warnings to the line.
  # apt-get's own status (100 for most failures) is not passed on: the
  # script fails with 1 and the project's line, after apt-get's errors.
  if ! quietly "${as_root[@]}" env LC_ALL=C.UTF-8 apt-get update -qq ||
    ! quietly "${as_root[@]}" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "berichte: apt-get failed; install these packages first, as root or with sudo before it: $install" >&2
    exit 1
  fi
  echo "berichte: installed them (once; later runs skip this)" >&2
}
