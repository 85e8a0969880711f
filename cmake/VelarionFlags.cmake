# How the project passes flags to the compiler, for the main build and for
# the fuzz targets' project alike: VELARION_FLAG_STYLE says which command
# line the compiler takes, MSVC's (cl and clang-cl) or GCC's (GCC, Clang,
# Apple's Clang); other compilers get none. Every flag of the project is
# chosen by it.
if(MSVC)
  set(VELARION_FLAG_STYLE MSVC)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
  set(VELARION_FLAG_STYLE GCC)
else()
  set(VELARION_FLAG_STYLE NONE)
endif()

# The warnings of every target of the project: each links it PRIVATE.
add_library(velarion_warnings INTERFACE)
if(VELARION_FLAG_STYLE STREQUAL "GCC")
  target_compile_options(velarion_warnings INTERFACE -Wall -Wextra -Wpedantic)
elseif(VELARION_FLAG_STYLE STREQUAL "MSVC")
  target_compile_options(velarion_warnings INTERFACE /W4)
endif()
