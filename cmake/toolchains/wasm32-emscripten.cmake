# Build for WebAssembly with emscripten: emscripten's own toolchain file,
# found through em-config (or EMSCRIPTEN_ROOT), with what this project adds.
# Programs built here run on this machine under node.
#
# Libraries that emscripten does not bring (MPFR on mini-gmp,
# double-conversion, googletest, Qt) are expected in the prefixes listed in
# VELARION_DEPS_PREFIX (scripts/build-wasm.sh builds them there).
if(NOT EMSCRIPTEN_ROOT)
  find_program(VELARION_EM_CONFIG NAMES em-config REQUIRED)
  execute_process(COMMAND ${VELARION_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE EMSCRIPTEN_ROOT
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(EMSCRIPTEN_ROOT "${EMSCRIPTEN_ROOT}" CACHE PATH "emscripten's own folder")
endif()
include("${EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

set(VELARION_DEPS_PREFIX "" CACHE STRING "Prefixes (;-separated) holding the WebAssembly builds of the libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${VELARION_DEPS_PREFIX})

# The calculation reports its faults as C++ exceptions, which emscripten
# compiles out (a throw ends the program) unless asked for them.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# The heap grows as a program needs: the test programs hold thousands of
# cases.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

# Test programs (and test discovery) run under node. The fetch API of
# node 18 and later stands in the way of how emscripten 3.1.6's output loads
# its .wasm file under node, so node runs without it.
find_program(VELARION_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELARION_NODE} --no-experimental-fetch)

# Qt's libraries ask every program that links them for
# -sDISABLE_EXCEPTION_CATCHING=1, and their options come after the
# program's own on the link line, where the last of a setting wins. The
# program catches the calculation's exceptions, so the link rule ends with
# catching switched back on.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES> -sDISABLE_EXCEPTION_CATCHING=0")
