# Writes the installer's two lists of the staged program folder STAGE into
# OUTPUT: the macro VelarionInstallFiles puts every file in place, the macro
# VelarionUninstallFiles removes exactly those files and then their folders,
# deepest first, so that the uninstaller never removes anything it did not
# install.
file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(dirs "")
foreach(file IN LISTS files)
  get_filename_component(dir "${file}" DIRECTORY)
  string(REPLACE "/" "\\" win_file "${file}")
  if(dir STREQUAL "")
    set(out "$INSTDIR")
  else()
    string(REPLACE "/" "\\" win_dir "${dir}")
    set(out "$INSTDIR\\${win_dir}")
    list(APPEND dirs "${win_dir}")
  endif()
  string(APPEND install_lines "  SetOutPath \"${out}\"\n  File \"${STAGE}/${file}\"\n")
  string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${win_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir IN LISTS dirs)
  string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
file(WRITE "${OUTPUT}"
  "!macro VelarionInstallFiles\n${install_lines}  SetOutPath \"$INSTDIR\"\n!macroend\n"
  "!macro VelarionUninstallFiles\n${uninstall_lines}!macroend\n")
