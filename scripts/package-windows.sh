#!/usr/bin/env bash
# Makes the Windows package from Linux with MinGW-w64, after installing what
# it needs where that is missing: the zip and its SHA-256 checksum beside
# it, in build-windows/. Says where they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
need_packages windows

tree="$root/build-windows"
cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DBERICHTE_TESTS=OFF >/dev/null
cmake --build "$tree" --target package --parallel "$(nproc)" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
zip="$tree/berichte-$version-win64.zip"
echo "the Windows package: $zip"
echo "its checksum:        $zip.sha256"
