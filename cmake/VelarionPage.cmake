# velarion_page_program(TARGET): how a program is linked for a web page.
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
# VELARION_PAGE_ASYNCIFY OFF builds without it, to measure what it costs:
# such a program stops at its first message box.
if(EMSCRIPTEN)
  option(VELARION_PAGE_ASYNCIFY "Link WebAssembly programs with -sASYNCIFY (message boxes need it)" ON)
endif()
function(velarion_page_program target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE
      "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16" "SHELL:-s INITIAL_MEMORY=50MB")
    if(VELARION_PAGE_ASYNCIFY)
      target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY=1")
    endif()
  endif()
endfunction()
