# How the project passes flags to the compiler: VELARION_FLAG_STYLE says
# which command line the compiler takes, MSVC's (cl and clang-cl) or GCC's
# (GCC, Clang, Apple's Clang); other compilers get none. Every flag of the
# project is chosen by it.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The oldest Qt the window builds with.
set(VELARION_QT_MINIMUM 6.4)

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

# AddressSanitizer with UndefinedBehaviorSanitizer, for the sanitizer build
# and the fuzz targets; MSVC has AddressSanitizer alone.
if(VELARION_FLAG_STYLE STREQUAL "GCC")
  set(VELARION_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  set(VELARION_SANITIZER_LINK_FLAGS -fsanitize=address,undefined)
elseif(VELARION_FLAG_STYLE STREQUAL "MSVC")
  set(VELARION_SANITIZER_FLAGS /fsanitize=address)
  set(VELARION_SANITIZER_LINK_FLAGS)
elseif(VELARION_SANITIZE OR VELARION_BUILD_FUZZ)
  message(FATAL_ERROR "no sanitizer flags known for ${CMAKE_CXX_COMPILER_ID}")
endif()
