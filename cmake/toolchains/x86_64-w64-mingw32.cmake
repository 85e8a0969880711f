# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (the posix
# thread model, which std::thread needs). Programs built here run on this
# machine under wine.
#
# Libraries without a MinGW package (GMP, MPFR, double-conversion,
# googletest, Qt) are expected in the prefixes listed in VELARION_DEPS_PREFIX
# (scripts/build-windows.sh builds them there); nothing of the build
# machine's own libraries is searched.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Without Qt the programs link the C and C++ runtime statically and need no
# DLL beside them. Programs that load Qt's DLLs share one runtime with them,
# its DLLs shipped beside the program.
option(VELARION_STATIC_RUNTIME "Link the C and C++ runtime into each program" ON)
if(VELARION_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

set(VELARION_DEPS_PREFIX "" CACHE STRING "Prefixes (;-separated) holding the Windows builds of the libraries")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${VELARION_DEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and test discovery) run under wine, in a wine prefix of
# their own, quietly, without the .NET and HTML engines a fresh prefix would
# offer to install, with the test's Qt settings (wine-run.sh). Programs with
# DLLs find them on WINEPATH, which the calling script sets.
find_program(VELARION_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(VELARION_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the test programs run in")
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${VELARION_WINEPREFIX} WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VELARION_WINE})
