#!/usr/bin/env bash
# Makes the Windows package from Linux with MinGW-w64, after installing what
# it needs where that is missing: the zip and its SHA-256 checksum beside
# it, in build-windows/. Says where they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
need_packages windows

tree="$root/build-windows"
# CMake links a MinGW program from an archive of its objects, made with the
# plain archiver, which reads the link-time optimised objects only through
# the host compiler's plugin. Where MinGW-w64 stands alone that is missing
# and the archiver says so, harmlessly; its wrapper from MinGW's compiler
# brings its own plugin, and the zip comes out the same.
cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_AR="$(command -v x86_64-w64-mingw32-gcc-ar)" -DBERICHTE_TESTS=OFF >/dev/null
cmake --build "$tree" --target package --parallel "$(nproc)" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
zip="$tree/berichte-$version-win64.zip"
echo "the Windows package: $zip"
echo "its checksum:        $zip.sha256"
