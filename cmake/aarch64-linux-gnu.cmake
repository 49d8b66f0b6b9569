# Cross-builds for aarch64, whose processors all have NEON:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# The emulator and its options, the one place that names them: CMake, the
# tests and scripts/check-cross.sh run the tree's programs by these words.
# The first ARMv8-A core, which the compiler builds for, so that an
# instruction of a later one shows.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -cpu cortex-a53)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
