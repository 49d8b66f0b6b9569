# Cross-builds for s390x, a big-endian processor:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
# The emulator and its options, the one place that names them: CMake, the
# tests and scripts/check-cross.sh run the tree's programs by these words.
# qemu's own model: each named one asks for features, its cryptography
# among them, that qemu-user does not emulate, and refuses to start.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -cpu qemu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
