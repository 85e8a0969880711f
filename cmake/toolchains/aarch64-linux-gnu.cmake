# Cross build for 64-bit ARM Linux with Debian's cross compiler and the
# arm64 libraries of a multiarch system (dpkg --add-architecture arm64).
# Programs built here run on this machine under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps the arm64 libraries under /usr/lib/aarch64-linux-gnu, next
# to the build machine's; headers are shared. Search only the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH /usr/lib/aarch64-linux-gnu /usr)

# Test programs (and test discovery) run under the user-mode emulator.
find_program(VELARION_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELARION_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
