# velarion_page_program(TARGET [NAME name] [FONTS]): how a program is
# linked for a web page.
#
# The window's message boxes run their own event loop until they are
# closed (exec()). A page gives control back to the browser between events,
# so such a loop exists there only when the program is linked with
# -sASYNCIFY, which lets emscripten suspend the C++ stack and resume it on
# the next event. Without it Qt stops the program at the first box.
#
# Qt's platform converts strings through two of emscripten's runtime
# functions, which a program has only when it exports them, and it needs
# more memory at start than emscripten's default 16 MB: Qt's own
# qt_add_executable() asks for both, and a program of plain add_executable()
# asks here, so that the desktop builds stay as they are.
#
# Emscripten names every program "this.program"; a program takes its
# boxes' captions from its file name, so it is given the name it has on
# the desktop (NAME, by default the target's).
#
# FONTS: the program carries the window's designed faces as resources,
# unchanged from their packages: a browser has no font system of the user's
# to take them from. They are looked up in VELARION_PAGE_FONT_FOLDERS, the
# build machine's shared data folders.
#
# VELARION_PAGE_ASYNCIFY OFF builds without it, to measure what it costs:
# such a program stops at its first message box.
if(EMSCRIPTEN)
  option(VELARION_PAGE_ASYNCIFY "Link WebAssembly programs with -sASYNCIFY (message boxes need it)" ON)
  set(VELARION_PAGE_FONT_FOLDERS /usr/share /usr/local/share CACHE STRING
    "Shared data folders holding wine's fonts (wine/fonts) and Liberation 2 (fonts/truetype/liberation2)")
endif()

# The faces and the folders (below a shared data folder) they are found in.
set(velarion_page_fonts
  "ms_sans_serif.ttf|wine/fonts"
  "LiberationSans-Regular.ttf|fonts/truetype/liberation2"
  "LiberationSans-Bold.ttf|fonts/truetype/liberation2"
  "LiberationSerif-Regular.ttf|fonts/truetype/liberation2")

function(velarion_page_carry_fonts target)
  set(files)
  foreach(font IN LISTS velarion_page_fonts)
    string(REPLACE "|" ";" font "${font}")
    list(GET font 0 file_name)
    list(GET font 1 folder)
    string(MAKE_C_IDENTIFIER "VELARION_FONT_${file_name}" variable)
    find_file(${variable} ${file_name} PATHS ${VELARION_PAGE_FONT_FOLDERS} PATH_SUFFIXES ${folder}
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set_source_files_properties(${${variable}} PROPERTIES QT_RESOURCE_ALIAS ${file_name})
    list(APPEND files ${${variable}})
  endforeach()
  # Stored as they are: the page is sent compressed, and a font stored
  # compressed would be unpacked into a second copy in memory.
  qt_add_resources(${target} carried_fonts PREFIX /velarion/fonts FILES ${files} OPTIONS --no-compress)
endfunction()
function(velarion_page_program target)
  cmake_parse_arguments(PARSE_ARGV 1 page "FONTS" "NAME" "")
  if(NOT page_NAME)
    set(page_NAME ${target})
  endif()
  if(EMSCRIPTEN)
    set(PROGRAM_NAME ${page_NAME})
    set(name_js ${CMAKE_CURRENT_BINARY_DIR}/${target}-program-name.js)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/wasm/program-name.js.in ${name_js} @ONLY)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${name_js}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${name_js})
    target_link_options(${target} PRIVATE
      "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16" "SHELL:-s INITIAL_MEMORY=50MB")
    if(page_FONTS)
      velarion_page_carry_fonts(${target})
    endif()
    if(VELARION_PAGE_ASYNCIFY)
      target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY=1")
    endif()
  endif()
endfunction()
