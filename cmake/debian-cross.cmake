# What the toolchain files for other processors share: Debian's cross
# compiler for CMAKE_SYSTEM_PROCESSOR, and a static build, so that the
# emulator runs the programs without a system of that processor beside
# them. Each file sets the processor and CMAKE_CROSSCOMPILING_EMULATOR, the
# emulator and its options as a list, before it includes this; CTest and
# the test discovery run the programs through it.
set(CMAKE_SYSTEM_NAME Linux)
set(triple ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "${CMAKE_SYSTEM_PROCESSOR}: its toolchain file names no emulator")
endif()
