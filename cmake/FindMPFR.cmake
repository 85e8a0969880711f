# Finds GNU MPFR and the GMP library under it, and defines the imported
# target MPFR::MPFR. Plain header and library searches, so that a cross build
# finds them through CMAKE_FIND_ROOT_PATH or CMAKE_PREFIX_PATH like any other
# library (no pkg-config needed).
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY NAMES mpfr)
find_path(GMP_INCLUDE_DIR gmp.h)
find_library(GMP_LIBRARY NAMES gmp)

if(MPFR_INCLUDE_DIR AND EXISTS "${MPFR_INCLUDE_DIR}/mpfr.h")
  file(STRINGS "${MPFR_INCLUDE_DIR}/mpfr.h" _mpfr_version_line
       REGEX "^#define[ \t]+MPFR_VERSION_STRING[ \t]+\"[^\"]+\"")
  string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" MPFR_VERSION "${_mpfr_version_line}")
endif()

# An MPFR built on GMP's mini-gmp (MPFR's --with-mini-gmp) carries mini-gmp
# in its own library, installed with mini-gmp.h beside mpfr.h: there is no
# GMP library to link.
set(_mpfr_gmp_library GMP_LIBRARY)
if(MPFR_INCLUDE_DIR AND EXISTS "${MPFR_INCLUDE_DIR}/mini-gmp.h" AND NOT GMP_LIBRARY)
  set(_mpfr_gmp_library)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
  REQUIRED_VARS MPFR_LIBRARY MPFR_INCLUDE_DIR ${_mpfr_gmp_library} GMP_INCLUDE_DIR
  VERSION_VAR MPFR_VERSION)

# _mpfr_import(TARGET LIBRARY INCLUDE_DIR): on Windows a library found by its
# import library (lib<name>.dll.a) is a DLL, looked for in the bin folder
# beside its lib folder, so that it can be installed with the program.
function(_mpfr_import target library include_dir)
  set(dll "")
  if(WIN32 AND library MATCHES "/lib([^/]+)\\.dll\\.a$")
    get_filename_component(lib_dir "${library}" DIRECTORY)
    file(GLOB dll "${lib_dir}/../bin/lib${CMAKE_MATCH_1}-*.dll" "${lib_dir}/../bin/lib${CMAKE_MATCH_1}.dll")
  endif()
  if(dll)
    list(GET dll 0 dll)
    add_library(${target} SHARED IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB "${library}" IMPORTED_LOCATION "${dll}")
  else()
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${library}")
  endif()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include_dir}")
endfunction()

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  _mpfr_import(MPFR::MPFR "${MPFR_LIBRARY}" "${MPFR_INCLUDE_DIR}")
  if(GMP_LIBRARY)
    _mpfr_import(MPFR::GMP "${GMP_LIBRARY}" "${GMP_INCLUDE_DIR}")
    set_target_properties(MPFR::MPFR PROPERTIES INTERFACE_LINK_LIBRARIES MPFR::GMP)
  endif()
endif()
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY GMP_INCLUDE_DIR GMP_LIBRARY)
