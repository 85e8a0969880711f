# Native build with clang and LLVM's C++ library (libc++), the library of
# the Apple platforms, so that the code is kept free of what only GCC's
# library provides. C++ libraries the program links (double-conversion,
# googletest) must be built against libc++ too: give their prefix in
# CMAKE_PREFIX_PATH (scripts/test-cross.sh builds them there).
find_program(VELARION_CLANG NAMES clang clang-14 REQUIRED)
find_program(VELARION_CLANGXX NAMES clang++ clang++-14 REQUIRED)
set(CMAKE_C_COMPILER ${VELARION_CLANG})
set(CMAKE_CXX_COMPILER ${VELARION_CLANGXX})
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -stdlib=libc++)
