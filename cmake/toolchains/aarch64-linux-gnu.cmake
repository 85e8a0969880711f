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

# Test programs (and test discovery) run under the user-mode emulator, with
# the arm64 loader and libraries the multiarch system installed under /.
find_program(VELARION_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELARION_QEMU_AARCH64} -L /)

# moc, uic and rcc run on the build machine: Qt takes them from the build
# machine's own Qt, which tells where it lives.
find_program(VELARION_HOST_QTPATHS NAMES qtpaths6 qtpaths)
if(VELARION_HOST_QTPATHS AND NOT DEFINED QT_HOST_PATH)
  execute_process(COMMAND ${VELARION_HOST_QTPATHS} --query QT_INSTALL_PREFIX
                  OUTPUT_VARIABLE _host_qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${VELARION_HOST_QTPATHS} --query QT_INSTALL_LIBS
                  OUTPUT_VARIABLE _host_qt_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QT_HOST_PATH ${_host_qt_prefix} CACHE PATH "Prefix of the build machine's Qt")
  set(QT_HOST_PATH_CMAKE_DIR ${_host_qt_libs}/cmake CACHE PATH "CMake packages of the build machine's Qt")
endif()
